// The DME Input/Output and Enhanced Video Modify pages: their buttons, then the page code that
// greys what the reference unit's model, mode and SDI interface do not offer (the Process page by a
// table of model setting and mode).
#include "pages/effect/dme_input_output.h"

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "pages/effect/dme_frame.h"

// ---- Buttons ----------------------------------------------------------------------------------------------

namespace {
// Lays out the buttons of the DME input/output and enhanced video pages, and gives each page a
// pair of functions that ties it to the reference unit. The tables fix which item value a grid
// slot sets, and the slot number is also the id by which the Init functions grey it. Init applies
// the limits of the unit's model, mode or interface, mostly by adding grey and seldom by releasing
// it. The Procs therefore don't patch buttons when the reference changes: they request the page
// again, so that its state is worked out afresh.
constexpr const char* kMaskJump = "#41270000";
}  // namespace

const ButtonRecord DmeBkgdButtons[] = {
    DmeToggle(17, "Bkgd", "~@Bkgd#*"),
    DME_BUTTONS_END,
};

// Shares the Bkgd switch in slot 17 with the plain layout and adds the fill choice. Slots 18-20
// are three values of one item, while 22 leaves for another page and sets no item.
const ButtonRecord DmeBkgdFillButtons[] = {
    DmeToggle(17, "Bkgd", "~@Bkgd#*"),
    DmeChoice(18, "Flat Color", "Bkgd Fill", "~@Bkgd Fill#Flat Color"),
    DmeChoice(19, "Mix Color", "Bkgd Fill", "~@Bkgd Fill#Mix Color"),
    DmeChoice(20, "Ext Video", "Bkgd Fill", "~@Bkgd Fill#Ext Video"),
    DmeJump(22, "Color Mix", "#41170000"),
    DME_BUTTONS_END,
};

// DmeVideoKeyPage_Init greys by slot number: 36-38 are the Shaped Video switches, 51 and 54 the
// two Lum Key choices, 21 Separate Side. A button moved to another slot here needs its id changed
// there as well.
const ButtonRecord DmeVideoKeyButtons[] = {
    DmeToggle(17, "H Invert", "~@Front@H Invert#*", nullptr, "Front"),
    DmeToggle(18, "V Invert", "~@Front@V Invert#*", nullptr, "Front"),
    DmeToggle(19, "H Invert", "~@Back@H Invert#*", nullptr, "Back"),
    DmeToggle(20, "V Invert", "~@Back@V Invert#*", nullptr, "Back"),
    DmeToggle(21, "Separate\nSide", "~@Separate Side#*"),
    DmeToggle(33, "Wrap\nAround", "~@Wrap Around#*"),
    DmeAdjust(34, "Key Density"),
    DmeToggle(36, "Front\nInput", "~@Shaped Video@Front#*", nullptr, "Shaped Video"),
    DmeToggle(37, "Back\nInput", "~@Shaped Video@Back#*", nullptr, "Shaped Video"),
    DmeToggle(38, "Output", "~@Shaped Video@Output#*", nullptr, "Shaped Video"),
    DmeChoice(49, "Ext Key", "Front Key", "~@Front Key#Ext Key"),
    DmeChoice(50, "Int Key", "Front Key", "~@Front Key#Int Key"),
    DmeChoice(51, "Lum Key", "Front Key", "~@Front Key#Lum Key"),
    DmeChoice(52, "Ext Key", "Back Key", "~@Back Key#Ext Key"),
    DmeChoice(53, "Int Key", "Back Key", "~@Back Key#Int Key"),
    DmeChoice(54, "Lum Key", "Back Key", "~@Back Key#Lum Key"),
    DME_BUTTONS_END,
};

// The ids are the ones listed in kProcessIds, so the two tables must be changed together. Slot 53
// is a switch of its own set between Mode2 and Mode3 of the Filter Mode choice, which is why 51,
// 52 and 54 belong together without it.
const ButtonRecord DmeProcessButtons[] = {
    DmeChoice(17, "Adaptive\nY/C", "Video Field/Frame Mode", "~@Video Field/Frame Mode#Adaptive Y/C"),
    DmeChoice(18, "Adaptive Y", "Video Field/Frame Mode", "~@Video Field/Frame Mode#Adaptive Y"),
    DmeChoice(19, "Field", "Video Field/Frame Mode", "~@Video Field/Frame Mode#Field"),
    DmeChoice(20, "Frame", "Video Field/Frame Mode", "~@Video Field/Frame Mode#Frame"),
    DmeChoice(33, "Adaptive", "Key Field/Frame Mode", "~@Key Field/Frame Mode#Adaptive"),
    DmeChoice(34, "Field", "Key Field/Frame Mode", "~@Key Field/Frame Mode#Field"),
    DmeChoice(35, "Frame", "Key Field/Frame Mode", "~@Key Field/Frame Mode#Frame"),
    DmeChoice(49, "Multi", "Interpolation Mode", "~@Interpolation Mode#Multi"),
    DmeChoice(50, "Linear", "Interpolation Mode", "~@Interpolation Mode#Linear"),
    DmeChoice(51, "Mode1", "Filter Mode", "~@Filter Mode#Mode1"),
    DmeChoice(52, "Mode2", "Filter Mode", "~@Filter Mode#Mode2"),
    DmeToggle(53, "Anti Moire\nFilter", "~@Anti Moire Filter#*"),
    DmeChoice(54, "Mode3", "Filter Mode", "~@Filter Mode#Mode3"),
    DME_BUTTONS_END,
};

// Slots 33-37 are values of the one Graphic Type item, so they exclude each other. Slot 38 has a
// path beneath that item but is a switch with its own on/off value, not a sixth type.
const ButtonRecord DmeGraphicsButtons[] = {
    DmeToggle(17, "Graphic", "~@Graphic#*"),
    DmeToggle(18, "Auto Erase", "~@Auto Erase#*"),
    DmeToggle(19, "Scale", "~@Scale#*"),
    DmeToggle(20, "Monitor\nOut", "~@Monitor Out#*"),
    DmeChoice(33, "Axis", "Graphic Type", "~@Graphic Type#Axis"),
    DmeChoice(34, "Axis\nName", "Graphic Type", "~@Graphic Type#Axis Name"),
    DmeChoice(35, "Ch ID", "Graphic Type", "~@Graphic Type#Ch ID"),
    DmeChoice(36, "Wire\nFrame", "Graphic Type", "~@Graphic Type#Wire Frame"),
    DmeChoice(37, "Grid", "Graphic Type", "~@Graphic Type#Grid"),
    DmeToggle(38, "Flex\nShadow\nAxis", "~@Graphic Type@Flex Shadow Center#*"),
    DME_BUTTONS_END,
};

// Three separate choices sit under the Sketch switch: the mode in 18-22, the canvas in 33-35 and
// the chroma in 49-50. Matte occurs in two of them, told apart only by caption and item path.
const ButtonRecord DmeSketchButtons[] = {
    DmeToggle(17, "Sketch", "~@Sketch#*"),
    DmeChoice(18, "Sketch", "Sketch Mode", "~@Sketch Mode#Sketch"),
    DmeChoice(19, "Edge Color", "Sketch Mode", "~@Sketch Mode#Edge Color"),
    DmeChoice(20, "Draw", "Sketch Mode", "~@Sketch Mode#Draw"),
    DmeChoice(21, "Relief", "Sketch Mode", "~@Sketch Mode#Relief"),
    DmeChoice(22, "Sharp", "Sketch Mode", "~@Sketch Mode#Sharp"),
    DmeChoice(33, "Nega", "Canvas Type", "~@Canvas Type#Nega"),
    DmeChoice(34, "Edge Matte", "Canvas Type", "~@Canvas Type#Edge Matte"),
    DmeChoice(35, "Matte", "Canvas Type", "~@Canvas Type#Matte"),
    DmeChoice(49, "Matte", "Chroma Type", "~@Chroma Type#Matte"),
    DmeChoice(50, "Video", "Chroma Type", "~@Chroma Type#Video"),
    DmeJump(54, "Mask", kMaskJump),
    DME_BUTTONS_END,
};

const ButtonRecord DmeMetalButtons[] = {
    DmeToggle(17, "Metal", "~@Metal#*"),
    DmeChoice(18, "Gold", "Metal Mode", "~@Metal Mode#Gold"),
    DmeChoice(19, "Silver", "Metal Mode", "~@Metal Mode#Silver"),
    DmeChoice(20, "Rainbow", "Metal Mode", "~@Metal Mode#Rainbow"),
    DmeChoice(21, "Variable", "Metal Mode", "~@Metal Mode#Variable"),
    DmeJump(54, "Mask", kMaskJump),
    DME_BUTTONS_END,
};

const ButtonRecord DmeDimFadeButtons[] = {
    DmeToggle(17, "Dim", "~@Dim#*"),
    DmeToggle(18, "Flat Color", "~@Flat Color#*"),
    DmeToggle(33, "Fade", "~@Fade#*"),
    DME_BUTTONS_END,
};

const ButtonRecord DmeGlowButtons[] = {
    DmeToggle(17, "Glow", "~@Glow#*"),
    DmeToggle(18, "Matte", "~@Matte#*"),
    DmeToggle(19, "Glow Invert", "~@Glow Invert#*"),
    DmeJump(54, "Mask", kMaskJump),
    DME_BUTTONS_END,
};

// One pair serves both Bkgd tables, since neither layout has page code of its own.
const PageProcPair DmeBkgdPagePair = {DmeBkgdPage_Proc, DmeBkgdPage_Init};
const PageProcPair DmeVideoKeyPagePair = {DmeVideoKeyPage_Proc, DmeVideoKeyPage_Init};
const PageProcPair DmeProcessPagePair = {DmeProcessPage_Proc, DmeProcessPage_Init};
const PageProcPair DmeGraphicsPagePair = {DmeGraphicsPage_Proc, DmeGraphicsPage_Init};
const PageProcPair DmeSketchPagePair = {DmeSketchPage_Proc, DmeSketchPage_Init};
const PageProcPair DmeMetalPagePair = {DmeMetalPage_Proc, DmeMetalPage_Init};
const PageProcPair DmeDimFadePagePair = {DmeDimFadePage_Proc, DmeDimFadePage_Init};
const PageProcPair DmeGlowPagePair = {DmeGlowPage_Proc, DmeGlowPage_Init};

// ---- Page code ----------------------------------------------------------------------------------------------

namespace {

// These are request ids, not always the ids of the records shown. Bkgd is requested as 0x41610000,
// while its two layouts are 0x41610100 and 0x41610200; requesting one layout directly would bypass
// the choice made for the new reference unit.
constexpr uint32_t kBkgdPage = 0x41610000;
constexpr uint32_t kVideoKeyPage = 0x41620000;
constexpr uint32_t kProcessPage = 0x41630000;
// The Graphic layout itself is 0x41640200; the request goes through the general id, as for Bkgd.
constexpr uint32_t kGraphicPage = 0x41640000;
constexpr uint32_t kSketchPage = 0x41710000;
constexpr uint32_t kMetalPage = 0x41720000;
constexpr uint32_t kDimFadePage = 0x41730000;
constexpr uint32_t kGlowPage = 0x41740000;

// The Enhanced pages of five-M/E builds grey their buttons on the basic models.
bool EnhancedLacksModel() { return !build::FourMe && Dme_RefIsBasic(); }

// ---- Process: the buttons that model setting s in mode d does not offer ----

enum ProcessSet : int32_t { kNone, k53, kBasicD3, kBasicD4, kSetting1, kSetting2D3, kSetting2D5, kAll };
// Ends each id list. It has to differ from 0 as well as from the button ids, because the unused
// places of a shorter row are filled with 0.
constexpr int32_t kEnd = -1;
// Indexed by ProcessSet, so the rows must stay in the order of the enum. The longest row holds 13
// ids and kEnd, exactly the 14 places; one more button needs a wider array. Example: row kBasicD4
// leaves Field (19 and 34) as the only video and key mode, and Linear (50) as the only
// interpolation.
constexpr int32_t kProcessIds[kAll + 1][14] = {
    {kEnd},
    {53, kEnd},
    {17, 18, 19, 33, 34, 49, kEnd},
    {17, 18, 20, 33, 35, 49, kEnd},
    {17, 18, 19, 20, 33, 34, 35, 49, 50, 53, kEnd},
    {17, 18, 19, 33, 34, 53, kEnd},
    {17, 18, 33, 53, kEnd},
    {17, 18, 19, 20, 33, 34, 35, 49, 50, 51, 52, 54, 53, kEnd},
};
constexpr int32_t kProcessModes = 6;  // modes 1-6; any other mode takes everything away
struct ProcessRow {
  // Place 0 stands for mode 1, so a mode is lowered by one before it is used as index.
  ProcessSet by_mode[kProcessModes];
};
// Model settings 0, 3, 4, 5 / 1 / 2 / 6 / 7 (swmenu4 only).
constexpr ProcessRow kProcessBasic = {{kNone, kNone, kBasicD3, kBasicD4, kBasicD3, kBasicD3}};
// In modes 3-5 setting 1 keeps only the Filter Mode buttons 51, 52 and 54; in mode 6 it keeps
// none.
constexpr ProcessRow kProcess1 = {{k53, k53, kSetting1, kSetting1, kSetting1, kAll}};
// swmenu4 takes the same away in modes 3 and 5 of settings 2 and 6.
constexpr ProcessSet kMode5Of2And6 = build::FourMe ? kSetting2D3 : kSetting2D5;
// Differs from setting 6 only in mode 6, where setting 2 loses the whole page and setting 6 keeps
// what it has in mode 3.
constexpr ProcessRow kProcess2 = {{k53, k53, kSetting2D3, k53, kMode5Of2And6, kAll}};
constexpr ProcessRow kProcess6 = {{k53, k53, kSetting2D3, k53, kMode5Of2And6, kSetting2D3}};
// Same as the basic row except in mode 6, which takes everything away.
constexpr ProcessRow kProcess7 = {{kNone, kNone, kBasicD3, kBasicD4, kBasicD3, kAll}};

// Picks a row by model setting, then the set by mode. Setting 2 in mode 4 gives by_mode[3] of
// kProcess2, which is k53, so only Anti Moire Filter goes grey.
ProcessSet ProcessSetOf(int32_t setting, int32_t mode) {
  const ProcessRow* row = nullptr;
  switch (setting) {
    case 0: case 3: case 4: case 5: row = &kProcessBasic; break;
    case 1: row = &kProcess1; break;
    case 2: row = &kProcess2; break;
    case 6: row = &kProcess6; break;
    // Without swmenu4, setting 7 has no row and falls through to kAll like an unknown setting.
    case 7: row = build::FourMe ? &kProcess7 : nullptr; break;
    default: break;
  }
  // The range test must come before the index below. A setting without a row, or a mode outside
  // 1-6, greys the whole page instead of leaving choices open that have no rule.
  if (!row || mode < 1 || mode > kProcessModes) return kAll;
  return row->by_mode[mode - 1];
}

}  // namespace

int32_t DmeBkgdPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kBkgdPage);
}
// Nothing to grey: the differences between models lie in which of the two layouts is picked.
int32_t DmeBkgdPage_Init(int32_t) { return 0; }

int32_t DmeVideoKeyPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kVideoKeyPage);
}

// One button table serves every model in both builds: swmenu4 has no buttons of its own for
// model bit 128 here, so the page keeps the record's buttons and greys by the rules below.
int32_t DmeVideoKeyPage_Init(int32_t on) {
  // An unknown model leaves the buttons as the record gives them.
  if (!on || Dme_RefModelBits() == -1) return 0;
  if (Dme_RefIsBasic()) {
    // The basic models lose Shaped Video and both Lum Keys whatever their SDI interface, so the
    // return skips the two tests below.
    Dme_InhibitEach({36, 37, 38, 51, 54});
    return 0;
  }
  // Only the value 0 greys Shaped Video; any other result leaves it usable.
  if (Dme_RefSdiIF() == 0) Dme_InhibitEach({36, 37, 38});
  // Separate Side depends on the count of active SWR units, not on the DME model.
  if (ActiveSwrCount < 1) BT_SetInhibit(21, 1);
  return 0;
}

int32_t DmeProcessPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kProcessPage);
}

// Greys the list that ProcessSetOf picks for the reference unit. With no active DME or no
// reference channel nothing is greyed, unlike a unit with an unknown setting or mode, which loses
// every button.
int32_t DmeProcessPage_Init(int32_t on) {
  const int32_t u = Dme_RefChannelIndex();
  // The test of u has to stand before the loop, since u indexes both GL_DmeModel and DmeMode.
  if (!on || ActiveDmeCount < 1 || u < 0) return 0;
  for (const int32_t* id = kProcessIds[ProcessSetOf(GL_DmeModel[u], DmeMode[u])]; *id != kEnd; ++id)
    BT_SetInhibit(*id, 1);
  return 0;
}

// Item messages end here with 0 and are not passed to the rebuild check. The knob column is
// cleared only when the Graphic switch reports "false"; a message without a value changes nothing.
int32_t DmeGraphicsPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM) {
    if (Dme_TextIs(a, "DME@Input/Output@Graphic@Graphic") && Dme_TextIs(b, "false")) Dme_SwitchOffDeselect();
    return 0;
  }
  return Dme_RebuildOnRefChange(code, kGraphicPage);
}

// Works in both directions, unlike the other Init functions here: models 64 and 4 release Monitor
// Out (20) and Flex Shadow Axis (38), model 8 releases only 20. In those cases the page relies on
// the state the buttons already have for the rest.
int32_t DmeGraphicsPage_Init(int32_t on) {
  if (!on) return 0;
  const int32_t m = Dme_RefModelBits();
  if (m == 64 || m == 4) {
    Dme_InhibitEach({20, 38}, 0);
  } else if (m == 8 || (build::FourMe && m == 128)) {
    BT_SetInhibit(20, 0);
  } else {
    // Also reached with an unknown model (-1). Slot 20 is not touched here and keeps the state it
    // came with.
    BT_SetInhibit(38, 1);
  }
  return 0;
}

int32_t DmeSketchPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kSketchPage);
}
// The span and the list together cover the whole Sketch table, Mask jump included. A button added
// to the table must be added here too, or it stays live on the basic models.
int32_t DmeSketchPage_Init(int32_t on) {
  if (!on || !EnhancedLacksModel()) return 0;
  Dme_InhibitSpan(17, 22);
  Dme_InhibitEach({33, 34, 35, 49, 50, 54});
  return 0;
}

int32_t DmeMetalPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kMetalPage);
}
// Covers all of the Metal table: the switch, the four modes and the Mask jump.
int32_t DmeMetalPage_Init(int32_t on) {
  if (!on || !EnhancedLacksModel()) return 0;
  Dme_InhibitSpan(17, 21);
  BT_SetInhibit(54, 1);
  return 0;
}

int32_t DmeDimFadePage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kDimFadePage);
}
// Uses a stricter test than its Enhanced neighbours, and the same one in both builds. A unit with
// model bit 8 loses Dim, Flat Color and Fade here, yet keeps Sketch, Metal and Glow.
int32_t DmeDimFadePage_Init(int32_t on) {
  if (on && Dme_RefLacksFullSet()) Dme_InhibitEach({17, 18, 33});
  return 0;
}

int32_t DmeGlowPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kGlowPage);
}
// Greys the whole Glow table on the basic models; swmenu4 builds leave it alone.
int32_t DmeGlowPage_Init(int32_t on) {
  if (on && EnhancedLacksModel()) Dme_InhibitEach({17, 18, 19, 54});
  return 0;
}
