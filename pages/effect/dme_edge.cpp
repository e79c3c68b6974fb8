// The DME Edge pages: their buttons, then the page code (the model rules of each page, and the Wipe
// Crop pattern knob that steps over the missing pattern numbers).
#include "pages/effect/dme_edge.h"

#include "components/button_ops.h"
#include "components/knobs.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/predicates.h"
#include "pages/effect/dme_frame.h"

// ---- Buttons ----------------------------------------------------------------------------------------------

namespace {
// These match strings name a master switch that reads false. Buttons that depend on a switch carry
// its string in their record, so the dependence is declared in the tables and the page code below
// does not repeat it.
constexpr const char* kBorderOff = "~@Border#false";
constexpr const char* kCropOff = "~@Crop#false";
constexpr const char* kWipeCropOff = "~@Wipe Crop#false";
// The Wipe Crop Position/Size knob table (with the pattern knob, id 5).
constexpr int32_t kPositionSizeWithPatternKnob = 99;
}  // namespace

// Button ids are positions in a grid whose rows are 17-22, 33-38 and 49-54. The inits below grey
// buttons by these numbers, so a button moved to another id must be moved in its page's inhibit
// list as well.
const ButtonRecord DmeBorderCropButtons[] = {
    DmeToggle(17, "Border", "~@Border#*"),
    DmeAdjust(18, "Border\nColor", kBorderOff),
    DmeAdjust(19, "Border\nSoft"),
    DmeToggle(33, "Crop", "~@Crop#*"),
    DmeAdjust(34, "Edge Soft", kCropOff),
    DmeChoice(49, "Crop\n->Invert", nullptr, "~@Invert/Crop Process#Crop"),
    DmeChoice(50, "Invert\n->Crop", nullptr, "~@Invert/Crop Process#Invert"),
    DME_BUTTONS_END,
};

// Differs from the first layout in the border's source: three fill choices replace Border Color
// and push Border Soft from 19 to 21. The jump to Color Mix carries two conditions, the border
// being off and the fill being something other than Mix Color.
const ButtonRecord DmeBorderCropFillButtons[] = {
    DmeToggle(17, "Border", "~@Border#*"),
    DmeChoice(18, "Flat Color", "Border Fill", "~@Border Fill#Flat Color"),
    DmeChoice(19, "Mix Color", "Border Fill", "~@Border Fill#Mix Color"),
    DmeChoice(20, "Ext Video", "Border Fill", "~@Border Fill#Ext Video"),
    DmeAdjust(21, "Border\nSoft"),
    DmeJump(22, "Color Mix", "#41170000", kBorderOff, "~@Border Fill#!Mix Color"),
    DmeToggle(33, "Crop", "~@Crop#*"),
    DmeAdjust(34, "Edge Soft", kCropOff),
    DmeChoice(49, "Crop\n->Invert", nullptr, "~@Invert/Crop Process#Crop"),
    DmeChoice(50, "Invert\n->Crop", nullptr, "~@Invert/Crop Process#Invert"),
    DME_BUTTONS_END,
};

const ButtonRecord DmeKeyBorderButtons[] = {
    DmeToggle(17, "Key Border", "~@Key Border#*"),
    DmeAdjust(18, "Outline"),
    DmeChoice(19, "Flat Color", nullptr, "~@Key Border Fill#Flat Color"),
    DME_BUTTONS_END,
};

// Fills ids 17-22, 33-38 and 49-51 without a gap, which is why DmeArtEdgePage_Init can grey the
// page with three spans.
const ButtonRecord DmeArtEdgeButtons[] = {
    DmeToggle(17, "Art Edge", "~@Art Edge#*"),
    DmeAdjust(18, "Edge\nPosition"),
    DmeAdjust(19, "Soft"),
    DmeAdjust(20, "Round\nCorner"),
    DmeAdjust(21, "Angle"),
    DmeAdjust(22, "Speed"),
    DmeChoice(33, "Flat Color", "Art Edge Source", "~@Art Edge Source#Flat Color"),
    DmeChoice(34, "Gradation\nMatte", "Art Edge Source", "~@Art Edge Source#Gradation Matte"),
    DmeChoice(35, "Rainbow\nMatte", "Art Edge Source", "~@Art Edge Source#Rainbow Matte"),
    DmeChoice(36, "Radial\nGradation", "Art Edge Source", "~@Art Edge Source#Radial Gradation"),
    DmeChoice(37, "Radial\nRainbow", "Art Edge Source", "~@Art Edge Source#Radial Rainbow"),
    DmeChoice(38, "Rainbow\nGradation", "Art Edge Source", "~@Art Edge Source#Rainbow Gradation"),
    DmeAdjust(49, "Color 1"),
    DmeAdjust(50, "Color 2"),
    DmeAdjust(51, "Color 3"),
    DME_BUTTONS_END,
};

// Combine Shadow sits alone at 54, outside the two full rows, so every branch that greys the whole
// page has to name it separately.
const ButtonRecord DmeFlexShadowButtons[] = {
    DmeToggle(17, "Flex\nShadow", "~@Flex Shadow#*"),
    DmeChoice(18, "External", "Source", "~@Source#External"),
    DmeChoice(19, "Internal", "Source", "~@Source#Internal"),
    DmeChoice(20, "Flat Color", "Fill", "~@Fill#Flat Color"),
    DmeChoice(21, "Mix Color", "Fill", "~@Fill#Mix Color"),
    DmeChoice(22, "Ext Video", "Fill", "~@Fill#Ext Video"),
    DmeAdjust(33, "Size"),
    DmeAdjust(34, "Axis Loc"),
    DmeAdjust(35, "Skew"),
    DmeAdjust(36, "Perspective"),
    DmeToggle(37, "H", "~@Invert@H#*", nullptr, "Invert"),
    DmeToggle(38, "V", "~@Invert@V#*", nullptr, "Invert"),
    DmeToggle(54, "Combine\nShadow", "~@Combine Shadow#*"),
    DME_BUTTONS_END,
};

// Position/Size is written out with DmeButton because it needs a knob table of its own, the one
// with the pattern knob. The switch at 17 is the one button without the off condition; otherwise
// Wipe Crop could not be turned on again.
const ButtonRecord DmeWipeCropButtons[] = {
    DmeToggle(17, "Wipe Crop", "~@Wipe Crop#*"),
    DmeToggle(19, "Invert", "~@Invert#*", kWipeCropOff),
    DmeButton(21, BT_SELECT_ONLY, "Multi", nullptr, {{nullptr, kWipeCropOff}}, KNOB_SELECT_ONLY),
    DmeJump(22, "Pattern\nSelect", "#41160001", kWipeCropOff),
    DmeButton(33, BT_SELECT_ONLY, "Position/\nSize", nullptr, {{"LOCAL@PosSize#*", kWipeCropOff}},
              KnobCode(kPositionSizeWithPatternKnob)),
    DmeAdjust(34, "Aspect", kWipeCropOff),
    DmeAdjust(35, "Angle", kWipeCropOff),
    DmeAdjust(36, "Speed", kWipeCropOff),
    DmeToggle(37, "H", "~@Modulation@H#*", kWipeCropOff, "Modulation"),
    DmeToggle(38, "V", "~@Modulation@V#*", kWipeCropOff, "Modulation"),
    DmeAdjust(49, "Border", kWipeCropOff),
    DmeAdjust(50, "Soft", kWipeCropOff),
    DmeAdjust(51, "Soft\nBorder", kWipeCropOff),
    DmeChoice(52, "Flat Color", "Border Fill", "~@Border Fill#Flat Color", kWipeCropOff),
    DmeChoice(53, "Mix Color", "Border Fill", "~@Border Fill#Mix Color", kWipeCropOff),
    DmeChoice(54, "Ext Video", "Border Fill", "~@Border Fill#Ext Video", kWipeCropOff),
    DME_BUTTONS_END,
};

// No record here has an off condition, since Color Mix has no master switch. Id 20 is unused, so
// the init lists the first row's ids one by one instead of using a span.
const ButtonRecord DmeColorMixButtons[] = {
    DmeAdjust(17, "Color1"),
    DmeAdjust(18, "Color2"),
    DmeToggle(19, "Color\nInvert", "~@Color Invert#*"),
    DmeAdjust(21, "Multi"),
    DmeJump(22, "Mix\nPattern\nSelect", "#41170001"),
    DmeAdjust(33, "Position/\nSize"),
    DmeAdjust(34, "Aspect"),
    DmeAdjust(35, "Angle"),
    DmeAdjust(36, "Speed"),
    DmeToggle(37, "H", "~@Modulation@H#*", nullptr, "Modulation"),
    DmeToggle(38, "V", "~@Modulation@V#*", nullptr, "Modulation"),
    DME_BUTTONS_END,
};

// Each pair holds the message proc first and the init second.
const PageProcPair DmeBorderCropPagePair = {DmeBorderCropPage_Proc, DmeBorderCropPage_Init};
const PageProcPair DmeBorderCropFillPagePair = {DmeBorderCropFillPage_Proc, DmeBorderCropFillPage_Init};
const PageProcPair DmeKeyBorderPagePair = {DmeKeyBorderPage_Proc, DmeKeyBorderPage_Init};
const PageProcPair DmeArtEdgePagePair = {DmeArtEdgePage_Proc, DmeArtEdgePage_Init};
const PageProcPair DmeFlexShadowPagePair = {DmeFlexShadowPage_Proc, DmeFlexShadowPage_Init};
const PageProcPair DmeWipeCropPagePair = {DmeWipeCropPage_Proc, DmeWipeCropPage_Init};
const PageProcPair DmeColorMixPagePair = {DmeColorMixPage_Proc, DmeColorMixPage_Init};

// ---- Page code -------------------------------------------------------------------------------------------

namespace {

// Ids that the procs request to rebuild their own page. They have to agree with the ids in
// DmeEdgeTabs, or a reference change would lead to another page.
constexpr uint32_t kBorderCropPage = 0x41110000;
constexpr uint32_t kKeyBorderPage = 0x41130000;
constexpr uint32_t kArtEdgePage = 0x41140000;
constexpr uint32_t kFlexShadowPage = 0x41150000;
constexpr uint32_t kWipeCropPage = 0x41160000;
constexpr uint32_t kColorMixPage = 0x41170000;

// Full item paths, unlike the "~@" forms in the button tables, because they are compared with
// incoming item names and written into server commands.
constexpr const char* kWipeCropItem = "DME@Edge@Wipe Crop@Wipe Crop";
constexpr const char* kWipeCropPatternItem = "DME@Edge@Wipe Crop@Position/Size@Pattern";
constexpr const char* kWipeCropPatternSelectItem = "DME@Edge@Wipe Crop@Pattern Select@Pattern";

// Wipe Crop patterns 25-303 do not exist.
constexpr int32_t kLastLowPattern = 24;
// Both limits are existing patterns, so the gap test excludes them: 24 and 304 pass, 25 and 303 do
// not.
constexpr int32_t kFirstHighPattern = 304;

// swmenu4 decides the Flex Shadow buttons on the model bit of the reference unit.
void FlexShadowInhibitByBits() {
  // Bits without a case, such as 1, 16 or the unknown -1, leave the buttons as they are.
  switch (Dme_RefModelBits()) {
    case 64: BT_SetInhibit(18, 1); break;
    // Greys all the page's buttons: both full rows and the lone Combine Shadow.
    case 128:
      Dme_InhibitSpan(17, 22);
      Dme_InhibitSpan(33, 38);
      BT_SetInhibit(54, 1);
      break;
    case 4: Dme_InhibitSpan(49, 51); break;
    case 8:
      Dme_InhibitSpan(17, 22);
      Dme_InhibitSpan(33, 38);
      Dme_InhibitSpan(49, 51);
      BT_SetInhibit(54, 1);
      break;
    default: break;
  }
}

}  // namespace

// Reads PatternLastValue but does not change it, so the direction is judged from the last pattern
// taken from the server and not from earlier knob steps.
int32_t DmeWipeCrop_SkipPattern(int32_t v) {
  if (v > kLastLowPattern && v < kFirstHighPattern) {
    // Going up: with 24 as the last pattern, a knob value of 25 becomes 304. A faster turn from 20
    // to 30 lands on 304 too.
    if (PatternLastValue <= kLastLowPattern) return kFirstHighPattern;
    // Going down: with 304 as the last pattern, a knob value of 303 becomes 24.
    if (PatternLastValue == kFirstHighPattern) return kLastLowPattern;
  }
  return v;
}

int32_t DmeBorderCropPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kBorderCropPage);
}
int32_t DmeBorderCropPage_Init(int32_t) { return 0; }

int32_t DmeBorderCropFillPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  // Requests the same id as the other Border/Crop layout, 0x41110000 and not this layout's
  // 0x41110200, so the request does not tie the rebuilt page to either layout.
  return Dme_RebuildOnRefChange(code, kBorderCropPage);
}
int32_t DmeBorderCropFillPage_Init(int32_t) { return 0; }

int32_t DmeKeyBorderPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kKeyBorderPage);
}
int32_t DmeKeyBorderPage_Init(int32_t on) {
  // 17 to 19 are all the buttons of this page, so a unit without the full set gets it entirely
  // grey. An unknown model greys nothing.
  if (on && Dme_RefLacksFullSet()) Dme_InhibitEach({17, 18, 19});
  return 0;
}

int32_t DmeArtEdgePage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kArtEdgePage);
}
int32_t DmeArtEdgePage_Init(int32_t on) {
  // Leaving the page needs no work, because this init subscribes to nothing.
  if (!on || !Dme_RefLacksFullSet()) return 0;
  Dme_InhibitSpan(17, 22);
  Dme_InhibitSpan(33, 38);
  Dme_InhibitSpan(49, 51);
  return 0;
}

int32_t DmeFlexShadowPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kFlexShadowPage);
}
int32_t DmeFlexShadowPage_Init(int32_t on) {
  if (!on) return 0;
  // The two builds judge the unit differently: this one by its model bit, with a separate rule for
  // each bit, the other by the model setting with one rule for every model outside the full set.
  if (build::FourMe) {
    FlexShadowInhibitByBits();
    return 0;
  }
  const int32_t setting = Dme_NibbleUnitModel();
  // A negative setting means there is no reference unit, and the page then stays usable, just as
  // an unknown model does on the other pages.
  if (setting < 0 || Dme_IsFullSetModel(setting)) return 0;
  Dme_InhibitSpan(17, 22);
  Dme_InhibitSpan(33, 38);
  BT_SetInhibit(54, 1);
  return 0;
}

// For MSG_ITEM, a is the item path and b its value text; for LMSG_KNOBVAR, a is the knob id and b
// its new value.
int32_t DmeWipeCropPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      // When Wipe Crop goes off, the selected button's knobs would act on a disabled effect, so
      // the selection and the knob table are dropped.
      if (Dme_TextIs(a, kWipeCropItem) && Dme_TextIs(b, "false")) {
        Dme_SwitchOffDeselect();
      } else if (Dme_TextIs(a, kWipeCropPatternItem) && b) {
        // The knob moves only after the text was read as a pattern number. The same call stores
        // that number in PatternLastValue, so the next knob step is judged from the pattern the
        // knob now shows.
        if (Dme_TakePatternValue(reinterpret_cast<const char*>(b))) NB_SetVar(DME_PATTERN_KNOB, PatternLastValue);
      }
      break;
    case LMSG_KNOBVAR:
      // The knob is not set here: it follows the server's answer.
      if (a == DME_PATTERN_KNOB)
        Net_SendCommandF("put %s#%d", kWipeCropPatternItem, DmeWipeCrop_SkipPattern(static_cast<int32_t>(b)));
      break;
    // Other messages reach the shared rule, which acts on a reference change alone.
    default: Dme_RebuildOnRefChange(code, kWipeCropPage); break;
  }
  return 0;
}

int32_t DmeWipeCropPage_Init(int32_t on) {
  if (!on) {
    // Sent whatever the model is, and before any model test, so leaving the page ends both
    // subscriptions even if the reference unit has become unknown meanwhile.
    Net_SendCommandF("remove %s", kWipeCropPatternItem);
    Net_SendCommandF("remove %s", kWipeCropPatternSelectItem);
    return 0;
  }
  const int32_t bits = Dme_RefModelBits();
  // With an unknown model the init stops here: nothing is greyed and the pattern items are not
  // subscribed.
  if (bits == -1) return 0;
  if (!Dme_IsFullSetBits(bits)) {
    // These lists cover every button of the page, the switch included.
    Dme_InhibitEach({17, 19, 21, 22});
    Dme_InhibitSpan(33, 38);
    Dme_InhibitSpan(49, 54);
  }
  // Subscribed for units without the full set too. The answers to the first item feed the pattern
  // knob through the proc, which does not set the knob on its own turn.
  Net_SendCommandF("add %s", kWipeCropPatternItem);
  Net_SendCommandF("add %s", kWipeCropPatternSelectItem);
  return 0;
}

int32_t DmeColorMixPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kColorMixPage);
}
int32_t DmeColorMixPage_Init(int32_t on) {
  if (!on || !Dme_RefLacksFullSet()) return 0;
  // Together with the span below this greys the whole page. The third row has no buttons here, so
  // it is left out.
  Dme_InhibitEach({17, 18, 19, 21, 22});
  Dme_InhibitSpan(33, 38);
  return 0;
}
