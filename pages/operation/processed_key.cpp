// Processed keys: the button and knob tables of the Processed Key page and its Monitor, Resizer
// Process, Border/Crop, Enhanced Effect, Mask and Rotation sub-pages, then the rotation table and the
// page code.
#include "pages/operation/processed_key.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/operation/me_family.h"

// Describes the buttons and knobs of the processed key pages and turns item values and touches
// into button states and network commands. Key_ParseXYAssign fills the rotation table below and
// raises its dirty flag; a page with rotation controls applies the table at its next tick and
// clears the flag. The DME status is parsed into one state per channel, from which the main and
// Monitor pages color their buttons. All pages share the one g_pk record, whose effect flags
// outlast a visit. Each page's entry call subscribes what its value handler needs, and the leaving
// call has to remove the same paths.
KeyXYAssignTable KeyXYAssign = {};

// ---- Button tables ----------------------------------------------------------------------------------

namespace {

// One group name for the eight DME buttons on each page that has them.
constexpr const char* kDmeGroup = "@DME Select";
constexpr const char* kResizerOff = "~3@Resizer#false";
constexpr int32_t kResizerRead = 1;  // the Resizer items are read, not subscribed

// DME n (1..8) of the channel select rows: DME 1-4 over DME 5-8 in the four right columns.
constexpr int32_t DmeSlot(int32_t n) { return n <= 4 ? 18 + n : 30 + n; }
// n must be 1 to 8. It serves as the button id, as the index of the label and item, and as the
// digit in the item, so the page code can use a channel number directly as a button id. The slot
// is separate because the rotation layouts place DME 1 and 2 elsewhere.
constexpr ButtonRecord DmeButton(int32_t n, int32_t slot) {
  constexpr const char* kLabels[] = {"DME 1", "DME 2", "DME 3", "DME 4", "DME 5", "DME 6", "DME 7", "DME 8"};
  constexpr const char* kItems[] = {
      "LOCAL@M/E-X@KeyX@Processed Key@DME Slelect@DME1#*", "LOCAL@M/E-X@KeyX@Processed Key@DME Slelect@DME2#*",
      "LOCAL@M/E-X@KeyX@Processed Key@DME Slelect@DME3#*", "LOCAL@M/E-X@KeyX@Processed Key@DME Slelect@DME4#*",
      "LOCAL@M/E-X@KeyX@Processed Key@DME Slelect@DME5#*", "LOCAL@M/E-X@KeyX@Processed Key@DME Slelect@DME6#*",
      "LOCAL@M/E-X@KeyX@Processed Key@DME Slelect@DME7#*", "LOCAL@M/E-X@KeyX@Processed Key@DME Slelect@DME8#*"};
  return MeButton(n, slot, BT_TOGGLE, kLabels[n - 1], kDmeGroup, {{kItems[n - 1]}});
}
// The id differs by page: 17 on Border/Crop and 16 on the others that have the button. Code that
// greys it has to use the id of its own page.
constexpr ButtonRecord Resizer(int32_t id, int32_t slot, const char* condition = nullptr) {
  return MeButton(id, slot, BT_TOGGLE, "Resizer", nullptr, {{"~3@Resizer#*", condition}}, KnobCode(105),
                  BT_GENERIC, kResizerRead);
}
// A jump button carries the target page in the place where other buttons carry their item.
constexpr ButtonRecord Jump(int32_t id, int32_t slot, const char* label, const char* page) {
  return MeButton(id, slot, BT_JUMP, label, nullptr, {{page}});
}

constexpr KnobRecord kRotationXKnobs[] = {MeKnob(1, "Rotation X", -99, 99, "~3@Rotation@Rotation X"),
                                          MeKnob(2, "Perspective", 0, 99.9999, "~3@Rotation@Perspect", ME_KNOB_F4),
                                          ME_KNOBS_END};
// Knob 2 works on the same Perspective item as in the X table, so the value is common to both
// axes.
constexpr KnobRecord kRotationYKnobs[] = {MeKnob(1, "Rotation Y", -99, 99, "~3@Rotation@Rotation Y"),
                                          MeKnob(2, "Perspective", 0, 99.9999, "~3@Rotation@Perspect", ME_KNOB_F4),
                                          ME_KNOBS_END};
// Ids 19 and 20 are the kXButton and kYButton of the page code. The items are LOCAL ones:
// ApplyRotationButtons posts their state from the rotation table, and RotationTouch turns a touch
// into the network command.
constexpr ButtonRecord RotationX(int32_t slot) {
  return MeButton(19, slot, BT_TOGGLE, "X", nullptr, {{"LOCAL@Processed Key@X Rotation#*", kResizerOff}},
                  KnobTable(kRotationXKnobs));
}
constexpr ButtonRecord RotationY(int32_t slot) {
  return MeButton(20, slot, BT_TOGGLE, "Y", nullptr, {{"LOCAL@Processed Key@Y Rotation#*", kResizerOff}},
                  KnobTable(kRotationYKnobs));
}
// Id 49 is Override on the Processed Key layouts but Monitor Set on the Monitor page, so an id has
// meaning only together with its page.
constexpr ButtonRecord Override() {
  return MeButton(49, 49, BT_TOGGLE, "Override", nullptr, {{"LOCAL@M/E-X@KeyX@Processed Key@Override#*"}});
}
constexpr ButtonRecord MonitorJump() { return Jump(50, 50, "Monitor", "#+11150001"); }

}  // namespace

// MeProcKey_Create hides ids 16, 17, 18, 22 and 53 where there is no resizer, so a new button that
// depends on the resizer belongs in that list too.
const ButtonRecord MeProcKeyButtons[] = {
    DmeButton(1, DmeSlot(1)), DmeButton(2, DmeSlot(2)), DmeButton(3, DmeSlot(3)), DmeButton(4, DmeSlot(4)),
    DmeButton(5, DmeSlot(5)), DmeButton(6, DmeSlot(6)), DmeButton(7, DmeSlot(7)), DmeButton(8, DmeSlot(8)),
    Resizer(16, 33, "~3@Rotation#"),
    MeButton(22, 34, BT_TOGGLE, "Dual Rszr\nEffect", nullptr, {{"~3@Rszr Combine#*"}}),
    Jump(17, 17, "Resizer\nProcess", "#+11150003"),
    Jump(18, 18, "Border/\nCrop", "#+11150002"),
    Override(),
    MonitorJump(),
    MeButton(51, 51, BT_TOGGLE, "Ext Proc\nKey", nullptr, {{"~@Ext Proc Key#*"}}),
    MeButton(52, 52, BT_MOMENTARY, "FM Feed", nullptr, {{"~@FM Feed#*"}}),
    Jump(53, 53, "Enhanced\nEffect", "#+11150004"),
    Jump(54, 54, "Rotation", "#+11150006"),
    ME_BUTTONS_END,
};

// Has two DME buttons, as many as ShownChannels gives for the compact model. Ids 16, 19 and 20 are
// the ones ApplyRotationButtons reads and greys.
const ButtonRecord MeProcKeyRotationLayout[] = {
    DmeButton(1, 35), DmeButton(2, 36),
    Resizer(16, 33, "~3@Rotation#"),
    MeButton(21, 21, BT_TOGGLE, "Rotation\nEnable", nullptr, {{"LOCAL@Processed Key@Rotation@Enable#*", kResizerOff}}),
    RotationX(19), RotationY(20),
    Override(),
    MonitorJump(),
    Jump(17, 17, "Resizer\nProcess", "#+11150003"),
    Jump(18, 18, "Border/\nCrop", "#+11150002"),
    Jump(53, 53, "Enhanced\nEffect", "#+11150004"),
    ME_BUTTONS_END,
};

// The smallest layout: two DME buttons, Override and the Monitor jump, with neither resizer nor
// rotation buttons.
const ButtonRecord MeProcKeyRotationLayout34[] = {
    DmeButton(1, 35), DmeButton(2, 36), Override(), MonitorJump(), ME_BUTTONS_END,
};

// The DME buttons use the same local items as on the Processed Key page; here MonitorTouch reads
// them as the choice of the monitored channel.
const ButtonRecord MeProcKeyMonitorButtons[] = {
    DmeButton(1, DmeSlot(1)), DmeButton(2, DmeSlot(2)), DmeButton(3, DmeSlot(3)), DmeButton(4, DmeSlot(4)),
    DmeButton(5, DmeSlot(5)), DmeButton(6, DmeSlot(6)), DmeButton(7, DmeSlot(7)), DmeButton(8, DmeSlot(8)),
    MeButton(49, 49, BT_TOGGLE, "Monitor\nSet", nullptr, {{"LOCAL@M/E-X@KeyX@Processed Key@Monitor Set#*"}}),
    ME_BUTTONS_END,
};

namespace {

// Each adaptive mode has a Mode value of its own, so Adaptive Y/C and Adaptive Y need separate
// tables though both run from 1 to 4.
constexpr KnobRecord kVideoModeYcKnobs[] = {
    MeKnob(1, "Mode", 1, 4, "~@Video Field/Frame Mode@Adaptive Y/C@Mode", ME_KNOB_INT), ME_KNOBS_END};
constexpr KnobRecord kVideoModeYKnobs[] = {
    MeKnob(1, "Mode", 1, 4, "~@Video Field/Frame Mode@Adaptive Y@Mode", ME_KNOB_INT), ME_KNOBS_END};
constexpr KnobRecord kKeyModeKnobs[] = {
    MeKnob(1, "Mode", 1, 4, "~@Key Field/Frame Mode@Adaptive@Mode", ME_KNOB_INT), ME_KNOBS_END};

}  // namespace

// MeProcKeyResizer_Create greys these by id according to the format: 17 to 20 set the video mode,
// 33 to 35 the key mode, 49 and 50 the interpolation, and 51, 52 and 54 the filter. Keep its lists
// in step with any change of ids here.
const ButtonRecord MeProcKeyResizerButtons[] = {
    Resizer(16, 21),
    MeButton(17, 17, BT_SELECT, "Adaptive\nY/C", nullptr, {{"~@Video Field/Frame Mode#Adaptive Y/C"}},
             KnobTable(kVideoModeYcKnobs)),
    MeButton(18, 18, BT_SELECT, "Adaptive\nY", nullptr, {{"~@Video Field/Frame Mode#Adaptive Y"}},
             KnobTable(kVideoModeYKnobs)),
    MeButton(19, 19, BT_SELECT, "Field", nullptr, {{"~@Video Field/Frame Mode#Field"}}),
    MeButton(20, 20, BT_SELECT, "Frame", nullptr, {{"~@Video Field/Frame Mode#Frame"}}),
    MeButton(33, 33, BT_SELECT, "Adaptive", nullptr, {{"~@Key Field/Frame Mode#Adaptive"}}, KnobTable(kKeyModeKnobs)),
    MeButton(34, 34, BT_SELECT, "Field", nullptr, {{"~@Key Field/Frame Mode#Field"}}),
    MeButton(35, 35, BT_SELECT, "Frame", nullptr, {{"~@Key Field/Frame Mode#Frame"}}),
    MeButton(49, 49, BT_SELECT, "Multi", nullptr, {{"~@Interpolation Mode#Multi"}}),
    MeButton(50, 50, BT_SELECT, "Linear", nullptr, {{"~@Interpolation Mode#Linear"}}),
    MeButton(51, 51, BT_SELECT, "Mode1", nullptr, {{"~@Filter Mode#Mode1"}}),
    MeButton(52, 52, BT_SELECT, "Mode2", nullptr, {{"~@Filter Mode#Mode2"}}),
    MeButton(54, 54, BT_SELECT, "Mode3", nullptr, {{"~@Filter Mode#Mode3"}}),
    Jump(36, 36, "Border/\nCrop", "#+11150002"),
    Jump(37, 37, "Enhanced\nEffect", "#+11150004"),
    Jump(38, 38, "Rotation", "#+11150006"),
    ME_BUTTONS_END,
};

namespace {

// The border buttons carry this and the next string after their own item, together with
// kResizerOff, so the conditions are written in one place.
constexpr const char* kBorderOff = "~@Border#false";
constexpr const char* kNotBeveledColor = "~@Border Mode#!Beveled Color Edge";
constexpr KnobRecord kEdgeSoftKnobs[] = {MeKnob(1, "Soft", 0, 100, "~@Edge Soft@Soft"), ME_KNOBS_END};
// The side must be a string literal, because it is joined to the path text at compile time. It
// yields the three color knobs of one edge and the end record.
#define ME_BORDER_COLOR_KNOBS(side)                                                   \
  {MeKnob(1, "Luminance", 0, 100, "~@Border Color@" side "@Luminance"),               \
   MeKnob(2, "Saturation", 0, 100, "~@Border Color@" side "@Saturation"),             \
   MeKnob(3, "Hue", 359.99, 0, "~@Border Color@" side "@Hue"), ME_KNOBS_END}
constexpr KnobRecord kTopColorKnobs[] = ME_BORDER_COLOR_KNOBS("Top");
constexpr KnobRecord kLeftColorKnobs[] = ME_BORDER_COLOR_KNOBS("Left");
constexpr KnobRecord kRightColorKnobs[] = ME_BORDER_COLOR_KNOBS("Right");
constexpr KnobRecord kBottomColorKnobs[] = ME_BORDER_COLOR_KNOBS("Bottom");
constexpr KnobRecord kAllColorKnobs[] = ME_BORDER_COLOR_KNOBS("All");
#undef ME_BORDER_COLOR_KNOBS

// The first entry is null because the button has no item of its own; selecting it only brings up
// the knobs of one edge. The entries after it are conditions.
constexpr ButtonRecord BorderColor(int32_t id, const char* label, const KnobRecord* knobs) {
  return MeButton(id, id, BT_SELECT_ONLY, label, nullptr, {{nullptr, kResizerOff, kBorderOff, kNotBeveledColor}},
                  KnobTable(knobs));
}
constexpr ButtonRecord BorderMode(int32_t id, const char* label, const char* item) {
  return MeButton(id, id, BT_SELECT, label, nullptr, {{item, kResizerOff, kBorderOff}});
}

}  // namespace

// Ids are shifted against the other pages: Resizer is 17 here and 18 is Crop.
// MeProcKeyBorderCrop_Proc therefore has its own constants and does not use kResizerButton.
const ButtonRecord MeProcKeyBorderCropButtons[] = {
    Resizer(17, 17),
    MeButton(18, 18, BT_TOGGLE, "Crop", nullptr, {{"~@Crop#*"}}, KnobCode(106)),
    MeButton(19, 19, BT_TOGGLE, "Edge Soft", nullptr, {{"~@Edge Soft#*"}}, KnobTable(kEdgeSoftKnobs)),
    // The border knobs follow the border mode (item 2), the soft knobs the flat colour (item 3).
    MeButton(33, 33, BT_TOGGLE, "Border", nullptr, {{"~@Border#*", kResizerOff, "~@Border Mode#"}}, KnobCode(107)),
    BorderMode(34, "Flat\nColor", "~@Border Mode#Flat Color"),
    BorderMode(35, "Beveled\nLight Edge", "~@Border Mode#Beveled Light Edge"),
    BorderMode(36, "Beveled\nColor Edge", "~@Border Mode#Beveled Color Edge"),
    MeButton(37, 37, BT_TOGGLE, "Border\nSoft", nullptr, {{"~@Border Soft#*", kResizerOff, kBorderOff, "~@Border Mode#"}},
             KnobCode(108)),
    BorderColor(49, "Top", kTopColorKnobs),
    BorderColor(50, "Left", kLeftColorKnobs),
    BorderColor(51, "Right", kRightColorKnobs),
    BorderColor(52, "Bottom", kBottomColorKnobs),
    BorderColor(53, "All", kAllColorKnobs),
    Jump(20, 20, "Enhanced\nEffect", "#+11150004"),
    Jump(21, 21, "Resizer\nProcess", "#+11150003"),
    Jump(22, 22, "Rotation", "#+11150006"),
    ME_BUTTONS_END,
};

namespace {

constexpr KnobRecord kWideBorderKnobs[] = {
    MeKnob(1, "H", 0, 100, "~@Wide Key Border@H"), MeKnob(2, "V", 0, 100, "~@Wide Key Border@V"),
    MeKnob(3, "All", 0, 100, "~@Wide Key Border@All"), MeKnob(4, "Soft", 0, 100, "~@Wide Key Border@Soft"),
    MeKnob(5, "Density", 0, 100, "~@Wide Key Border@Density"), ME_KNOBS_END};
constexpr KnobRecord kEdgeEnhanceKnobs[] = {MeKnob(1, "H", 0, 100, "~@Edge Enhance@H"),
                                            MeKnob(2, "V", 0, 100, "~@Edge Enhance@V"),
                                            MeKnob(3, "All", 0, 100, "~@Edge Enhance@All"), ME_KNOBS_END};
constexpr KnobRecord kReliefKnobs[] = {MeKnob(1, "Size", 0, 100, "~@Relief@Size"),
                                       MeKnob(2, "Aspect", -100, 100, "~@Relief@Aspect"),
                                       MeKnob(3, "Gain", 0, 100, "~@Relief@Gain"),
                                       MeKnob(4, "Angle", -180, 180, "~@Relief@Angle"), ME_KNOBS_END};
constexpr KnobRecord kDefocusKnobs[] = {MeKnob(1, "H", 0, 100, "~@Defocus@H"), MeKnob(2, "V", 0, 100, "~@Defocus@V"),
                                        MeKnob(3, "All", 0, 100, "~@Defocus@All"), ME_KNOBS_END};

// Button 18 on the Enhanced Effect and Mask pages; the same Rszr Combine item is button 22 on the
// Processed Key page.
constexpr ButtonRecord DualResizer() {
  return MeButton(18, 18, BT_TOGGLE, "Dual Rszr\nEffect", nullptr, {{"~3@Rszr Combine#*"}});
}

}  // namespace

// On the compact model MeProcKeyEnhanced_Create hides nine of these, among them Dual Rszr, Mask
// and the Mask Menu jump, and puts 51 and 52 into one group.
const ButtonRecord MeProcKeyEnhancedButtons[] = {
    Resizer(16, 17),
    DualResizer(),
    MeButton(19, 19, BT_TOGGLE, "Wide Key\nBorder", nullptr, {{"~@Wide Key Border#*"}}, KnobTable(kWideBorderKnobs)),
    MeButton(20, 20, BT_TOGGLE, "Outline", nullptr, {{"~@Outline#*"}}),
    MeButton(21, 21, BT_TOGGLE, "Border\nColor", nullptr, {{"~@Border Color#*"}}),
    MeButton(22, 22, BT_TOGGLE, "Drop\nShadow", nullptr, {{"~@Drop Shadow#*"}}, KnobCode(109)),
    MeButton(33, 33, BT_TOGGLE, "Edge\nEnhance", nullptr, {{"~@Edge Enhance#*"}}, KnobTable(kEdgeEnhanceKnobs)),
    MeButton(34, 34, BT_TOGGLE, "Mosaic", nullptr, {{"~@Mosaic#*"}}, KnobCode(110)),
    MeButton(35, 35, BT_TOGGLE, "Relief", nullptr, {{"~@Relief#*"}}, KnobTable(kReliefKnobs)),
    MeButton(49, 49, BT_TOGGLE, "Defocus", nullptr, {{"~@Defocus#*"}}, KnobTable(kDefocusKnobs)),
    MeButton(50, 50, BT_TOGGLE, "Clean\nDefocus", nullptr, {{"~@Clean Defocus#*"}}),
    MeButton(51, 51, BT_SELECT, "Video/Key", nullptr, {{"~@Defocus Mode#Video/Key"}}),
    MeButton(52, 52, BT_SELECT, "Video", nullptr, {{"~@Defocus Mode#Video"}}),
    MeButton(53, 53, BT_TOGGLE, "Mask", nullptr, {{"~3@Mask@Mask#*"}}, KnobCode(111)),
    Jump(36, 36, "Border/\nCrop", "#+11150002"),
    Jump(37, 37, "Resizer\nProcess", "#+11150003"),
    Jump(38, 38, "Rotation", "#+11150006"),
    Jump(54, 54, "Mask\nMenu", "#+11150005"),
    ME_BUTTONS_END,
};

namespace {

constexpr KnobRecord kMaskAngleKnobs[] = {MeKnob(1, "Angle", -8, 8, "~3@Mask@Box/Circle@Angle"), ME_KNOBS_END};
constexpr KnobRecord kMaskSpeedKnobs[] = {MeKnob(1, "Speed", -100, 100, "~3@Mask@Box/Circle@Speed"), ME_KNOBS_END};

}  // namespace

// Angle and Speed are the two states of one Rotation item: Angle selects false and Speed toggles
// it. Buttons 34, 35, 36, 51 and 52 are greyed by the page code while the mask is off or blocked.
const ButtonRecord MeProcKeyMaskButtons[] = {
    Resizer(16, 17),
    DualResizer(),
    MeButton(33, 33, BT_TOGGLE, "Mask", nullptr, {{"~@Mask#*"}}),
    MeButton(34, 34, BT_SELECT, "Box", nullptr, {{"~@Mask Source#Box"}}, KnobCode(111)),
    MeButton(35, 35, BT_SELECT, "Circle", nullptr, {{"~@Mask Source#Circle"}}, KnobCode(111)),
    MeButton(36, 36, BT_TOGGLE, "Mask\nInvert", nullptr, {{"~@Invert#*"}}),
    MeButton(51, 51, BT_SELECT, "Angle", nullptr, {{"~@Rotation#false"}}, KnobTable(kMaskAngleKnobs)),
    MeButton(52, 52, BT_TOGGLE, "Speed", nullptr, {{"~@Rotation#*"}}, KnobTable(kMaskSpeedKnobs)),
    ME_BUTTONS_END,
};

// Wrap Around, X and Y follow the Resizer button on this page; the tick of MeProcKeyRotation_Proc
// greys or releases them.
const ButtonRecord MeProcKeyRotationButtons[] = {
    Resizer(16, 17),
    RotationX(19),
    RotationY(20),
    MeButton(49, 49, BT_TOGGLE, "Wrap\nAround", nullptr, {{"~3@Wrap Around#*"}}),
    Jump(18, 18, "Border/\nCrop", "#+11150002"),
    Jump(21, 21, "Enhanced\nEffect", "#+11150004"),
    Jump(22, 22, "Resizer\nProcess", "#+11150003"),
    ME_BUTTONS_END,
};

// ---- The rotation table -----------------------------------------------------------------------------

int32_t Key_ParseXYAssign(const char* path, const char* value) {
  constexpr size_t kCopySize = 1024;
  constexpr int32_t kParts = 4;
  if (!path || !value) return -1;
  char copy[kCopySize];
  // The path is split in a copy, so the caller's text stays as it is.
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[kParts];
  // The first part must name a bank and the second a key, and there must be four parts. A path
  // that fails any of this gives -1 and leaves the table as it was.
  if (Split_Path(copy, parts, kParts) < kParts) return -1;
  BankRow row;
  const int32_t key = MeTitle_Key(parts[1]);
  if (!MeTitle_BankRow(parts[0], &row) || key < 0) return -1;
  const int32_t bank = MeRow(row);
  // Bank and key index the table directly, so both are checked against its size before the write.
  if (bank >= KEY_XY_BANKS || key >= KEY_XY_KEYS) return -1;

  uint32_t enable, axis;
  // The first letter is enough here, because the disabled forms begin with D and cannot be taken
  // for an axis.
  if (value[0] == 'X') {
    enable = 1, axis = 1;
  } else if (value[0] == 'Y') {
    enable = 1, axis = 2;
  } else if (std::strcmp(value, "Disable X") == 0) {
    // Disabling keeps the axis, so the table still knows which one to use when the rotation is
    // enabled again: "Disable Y" stores enable 0 and axis 2.
    enable = 0, axis = 1;
  } else if (std::strcmp(value, "Disable Y") == 0) {
    enable = 0, axis = 2;
  } else if (std::strcmp(value, "Not Select") == 0) {
    enable = 0, axis = 0;
  } else {
    // An unknown value is passed over: the old entry stays, dirty is not raised, and the path
    // still counts as accepted.
    return 0;
  }
  KeyXYAssign.enable[bank][key] = enable;
  KeyXYAssign.axis[bank][key] = axis;
  // Raised for any key, not just the one on the screen; the page that picks it up reads the entry
  // of its own key.
  KeyXYAssign.dirty = 1;
  return 0;
}

// ---- DME channel status -----------------------------------------------------------------------------

void ProcKey_ParseDmeStatus(const char* value, int32_t bank, int32_t key, int32_t states[ME_DME_CHANNELS]) {
  // All channels start as free, so the early returns below leave a complete result even for a null
  // or short value.
  for (int32_t n = 0; n < ME_DME_CHANNELS; ++n) states[n] = DME_CHANNEL_FREE;
  if (!value) return;
  // Eight pairs, then a separator and the channel mask: a short value ends the pairs early, and a
  // pair cut by the end of the value or the separator leaves its channel free.
  auto pair_char = [](char c) { return (c >= '0' && c <= '9') || c == 'F' || c == 'f'; };
  const char* p = value;
  // With bank 1 and key 2, a value starting "FF1203" makes channel 1 free, channel 2 the key's own
  // and channel 3 another key's.
  for (int32_t n = 0; n < ME_DME_CHANNELS; ++n, p += 2) {
    // The end of the text and the separator both fail this test, so p[1] is read only after a
    // valid p[0] and the walk cannot pass the end.
    if (!pair_char(p[0])) return;
    if (p[0] == 'F' || p[0] == 'f') {
      if (!pair_char(p[1])) return;
      continue;
    }
    if (!pair_char(p[1])) return;
    states[n] = (p[0] - '0' == bank && p[1] - '0' == key) ? DME_CHANNEL_OWN : DME_CHANNEL_OTHER;
  }
}

// ---- Page code ------------------------------------------------------------------------------------

namespace {

// The path is the same for every key on the screen: its one value names the owner of each channel,
// and ReadChannels compares that with the shown bank and key.
constexpr const char* kDmeStatus = "M/E-1@Key1@Processed Key@DME Status";
constexpr const char* kMonitor = "M/E-1@Key1@Processed Key@Monitor";
constexpr const char* kMonitorOutput = "Engineering Setup@DME@Output@Monitor Output@DME1";
constexpr const char* kOverrideLocal = "LOCAL@M/E-X@KeyX@Processed Key@Override";
constexpr const char* kMonitorSetLocal = "LOCAL@M/E-X@KeyX@Processed Key@Monitor Set";
// DmeOfTouch matches the touched item against this text, so its spelling has to stay the same as
// in the items of DmeButton.
constexpr const char* kDmeSelectLocal = "LOCAL@M/E-X@KeyX@Processed Key@DME Slelect@DME";
constexpr const char* kRotationEnableLocal = "LOCAL@Processed Key@Rotation@Enable";
constexpr const char* kXRotationLocal = "LOCAL@Processed Key@X Rotation";
constexpr const char* kYRotationLocal = "LOCAL@Processed Key@Y Rotation";

// Valid on the Processed Key, Resizer, Enhanced Effect, Mask and Rotation pages, but not on
// Border/Crop.
constexpr int32_t kResizerButton = 16;
constexpr int32_t kXButton = 19;
constexpr int32_t kYButton = 20;
constexpr int32_t kDualButton = 22;
constexpr int32_t kOverrideButton = 49;
constexpr int32_t kMonitorButton = 50;
constexpr int32_t kMonitorSetButton = 49;

// One record serves all the processed key pages. The entry calls reset only what their page needs;
// the effect flags stay, so a page can open with flags learned on another one.
struct ProcKeyPage {
  int32_t override_on = 0;
  // Indexed from 0, while buttons and commands count from 1: DME n is channel[n - 1].
  int32_t channel[ME_DME_CHANNELS] = {};
  int32_t monitor = 0;  // 1..8, 0 none
  int32_t monitor_set = 0;
  // The last source and channel reported for each of the two monitor outputs; MonitorOutput needs
  // both before it can tell which DME is monitored.
  int32_t output_source[2] = {};
  int32_t output_channel[2] = {};
  int32_t partner_resizer = 0;
  int32_t partner_dual = 0;
  // An empty path means that nothing is subscribed; PartnerUnsubscribe and PartnerItem both test
  // for that.
  char partner_resizer_path[ME_PATH_SIZE] = "";
  char partner_dual_path[ME_PATH_SIZE] = "";
  // Kept from the add to the remove, so that leaving the page removes the very paths it added.
  // wrap_around is kept for the same reason.
  char enhanced_prefix[ME_PATH_SIZE] = "";
  char wrap_around[ME_PATH_SIZE] = "";
  MeAspectCopy aspect = {};
  // The effect flags of the key, kept between visits.
  int32_t resizer = 0, mosaic = 0, defocus = 0, defocus_video_key = 0, dual = 0, mask = 0;
  // Both start blocked and are worked out again by TrackEffect each time an effect value for the
  // shown key is accepted.
  int32_t crop_blocked = 1, mask_blocked = 1;
  // Set by ReadRotationEnabled from the rotation table, and looked at only for the compact model.
  int32_t rotation_on = 0;
};
ProcKeyPage g_pk;


// Greys out or releases a button only when that changes it (the tick paths run every pass).
void Inhibit(int32_t id, bool on) {
  const int32_t now = BT_GetInhibit(id);
  // A negative state leaves the button alone, and so does a state that is already the wanted one.
  if (now < 0 || (on && now == BT_GREYED) || (!on && now == BT_RELEASED)) return;
  BT_SetInhibit(id, on ? 1 : 0);
}

// The rotation words of the key on screen; false for a page that names no bank or key.
bool KeyRotation(uint32_t* enable, uint32_t* axis) {
  BankRow row;
  const int32_t key = MePage_Key();
  // The bank row is checked against the table before it is used as an index; the outputs are
  // written only when the result is true.
  if (!MePage_BankRow(&row) || key < 0 || MeRow(row) >= KEY_XY_BANKS) return false;
  *enable = KeyXYAssign.enable[MeRow(row)][key];
  *axis = KeyXYAssign.axis[MeRow(row)][key];
  return true;
}

// Shows the table entry of the current key on the buttons. The axis is posted even while rotation
// is disabled, so enable 0 with axis 2 shows Y as chosen but greys X and Y.
void ApplyRotationButtons() {
  uint32_t enable = 0, axis = 0;
  if (!KeyRotation(&enable, &axis)) return;
  MeLocal_Post("LOCAL@Processed Key@X Rotation", axis == 1 ? "true" : "false");
  MeLocal_Post("LOCAL@Processed Key@Y Rotation", axis == 2 ? "true" : "false");
  if (enable != 1) {
    MeLocal_Post(kRotationEnableLocal, "false");
    BT_SetInhibit(kXButton, 1);
    BT_SetInhibit(kYButton, 1);
  } else {
    MeLocal_Post(kRotationEnableLocal, "true");
    // X and Y are released only while the Resizer button is on; with it off they keep the state
    // they have.
    if (BT_IsOn(kResizerButton)) {
      BT_SetInhibit(kXButton, 0);
      BT_SetInhibit(kYButton, 0);
    }
  }
}

// The X, Y and Rotation Enable touches.
bool RotationTouch(intptr_t a) {
  // Returns true when the touch was one of the three rotation items, whether or not a command went
  // out. The buttons are not changed here; the new state comes back through the rotation table.
  const char* bank = MePage_Bank();
  const char* key = MePage_KeyName();
  if (MePath_Is(a, kXRotationLocal)) {
    Net_SendCommandF("put %s@%s@Processed Key@Rotation#X", bank, key);
  } else if (MePath_Is(a, kYRotationLocal)) {
    Net_SendCommandF("put %s@%s@Processed Key@Rotation#Y", bank, key);
  } else if (MePath_Is(a, kRotationEnableLocal)) {
    uint32_t enable = 0, axis = 0;
    if (!KeyRotation(&enable, &axis)) return true;
    // The Enable button toggles: enable 1 with axis 2 sends "Disable Y", and enable 0 with axis 2
    // sends "Y". With no axis chosen yet, X is used.
    Net_SendCommandF("put %s@%s@Processed Key@Rotation#%s%s", bank, key, enable == 1 ? "Disable " : "",
                     axis == 2 ? "Y" : "X");
  } else {
    return false;
  }
  return true;
}

// The DME status of the key on screen into the channel states.
void ReadChannels(const char* value) {
  // Uses the bank's index and not its row, since the pairs of the status value are compared with
  // that number. Without a bank or key on the page, the old states stay.
  BankIndex bank;
  const int32_t key = MePage_Key();
  if (!MePage_BankIndex(&bank) || key < 0) return;
  ProcKey_ParseDmeStatus(value, MeIndex(bank), key, g_pk.channel);
}

// ---- Partner key ----

void PartnerSubscribe() {
  // The old paths and flags are cleared first, so on a smaller model or a key without a partner
  // nothing is left to match or to remove.
  g_pk.partner_resizer_path[0] = '\0';
  g_pk.partner_dual_path[0] = '\0';
  g_pk.partner_resizer = 0;
  g_pk.partner_dual = 0;
  if (!MeModel_IsLarge()) return;
  const char* partner = MeKey_Partner(MePage_KeyName());
  if (!partner[0]) return;
  std::snprintf(g_pk.partner_resizer_path, sizeof g_pk.partner_resizer_path, "%s@%s@Processed Key@Resizer",
                MePage_Bank(), partner);
  std::snprintf(g_pk.partner_dual_path, sizeof g_pk.partner_dual_path, "%s@%s@Processed Key@Rszr Combine",
                MePage_Bank(), partner);
  Net_SendCommandF("add %s", g_pk.partner_resizer_path);
  Net_SendCommandF("add %s", g_pk.partner_dual_path);
}

// Sends the removal with the stored paths instead of building them again from the page's current
// bank and key.
void PartnerUnsubscribe() {
  if (g_pk.partner_resizer_path[0]) Net_SendCommandF("remove %s", g_pk.partner_resizer_path);
  if (g_pk.partner_dual_path[0]) Net_SendCommandF("remove %s", g_pk.partner_dual_path);
}

enum class Partner { None, Resizer, Dual };
// Tells which partner item a message is about. The test for an empty path comes first, so that an
// unsubscribed item is never compared.
Partner PartnerItem(intptr_t a) {
  if (g_pk.partner_resizer_path[0] && MePath_Is(a, g_pk.partner_resizer_path)) return Partner::Resizer;
  if (g_pk.partner_dual_path[0] && MePath_Is(a, g_pk.partner_dual_path)) return Partner::Dual;
  return Partner::None;
}

// ---- The Enhanced Effect items of Border/Crop and Mask ----

void EnhancedSubscribe(const char* word) {
  // Only a word starting with a, the add, expands the prefix; the remove uses the text kept from
  // then.
  if (word[0] == 'a') Path_Expand(g_pk.enhanced_prefix, "~3@Enhanced Effect@", sizeof g_pk.enhanced_prefix);
  for (const char* item : {"Mosaic", "Defocus", "Defocus Mode"}) Net_SendCommandF("%s %s%s", word, g_pk.enhanced_prefix, item);
}

// ---- Effect tracking ----

bool Has(const char* path, const char* part) { return std::strstr(path, part) != nullptr; }
// Accepts an item but not its children: with "Resizer" and "Resizer@", a path ending in "@Resizer"
// passes and one going on to "@Resizer@" and more does not.
bool HasOnly(const char* path, const char* part, const char* longer) { return Has(path, part) && !Has(path, longer); }

// The effect flags from one value of the key on screen; false for a path they do not follow.
bool TrackEffect(intptr_t a, intptr_t b) {
  const char* path = MeText(a);
  const char* value = MeText(b);
  // An empty bank or key name has to be refused on its own, because a search for an empty text
  // succeeds in every path.
  if (!Has(path, MePage_Bank()) || !Has(path, MePage_KeyName()) || !MePage_Bank()[0] || !MePage_KeyName()[0])
    return false;
  // Defocus Mode is tested before Defocus, whose text it contains. The Mask test also refuses
  // "Mask " with a blank, which keeps out names such as Mask Source. The Crop item changes no
  // flag, but it still returns true so that the caller works out its buttons again.
  if (HasOnly(path, "Resizer", "Resizer@")) g_pk.resizer = MeValue_True(value);
  else if (HasOnly(path, "Enhanced Effect@Mosaic", "Enhanced Effect@Mosaic@")) g_pk.mosaic = MeValue_True(value);
  else if (HasOnly(path, "Enhanced Effect@Defocus Mode", "Enhanced Effect@Defocus Mode@"))
    g_pk.defocus_video_key = Has(value, "Video/Key");
  else if (HasOnly(path, "Enhanced Effect@Defocus", "Enhanced Effect@Defocus@")) g_pk.defocus = MeValue_True(value);
  else if (HasOnly(path, "Rszr Combine", "Rszr Combine@")) g_pk.dual = MeValue_True(value);
  else if (Has(path, "Mask@Mask") && !Has(path, "Mask@Mask@") && !Has(path, "Mask ")) g_pk.mask = MeValue_True(value);
  else if (!HasOnly(path, "Border/Crop@Crop", "Border/Crop@Crop@")) return false;

  // Works out whether the defocus mode buttons 51 and 52 are blocked. They need the resizer
  // together with defocus, and on the compact model no rotation; on the others mosaic serves as
  // well as defocus.
  if (MeModel_IsCompact())
    g_pk.crop_blocked = (g_pk.defocus && g_pk.resizer && !g_pk.rotation_on) ? 0 : 1;
  else
    g_pk.crop_blocked = ((g_pk.mosaic || g_pk.defocus) && g_pk.resizer) ? 0 : 1;
  // Depends on crop_blocked, so it must come second. With resizer, mosaic and dual on and the mode
  // not Video/Key, crop_blocked is 0 and the mask is free; switching dual off blocks it again.
  g_pk.mask_blocked =
      (!g_pk.resizer || !g_pk.dual || g_pk.defocus_video_key || g_pk.crop_blocked) ? 1 : 0;
  return true;
}

// M/E-4's MP2-side Processed Key pages of model 512, whose channels the panel does not select.
bool Me4Mp2OnModel512() {
  const uint32_t id = CurrentPageId;
  // Three fields of the page id have to fit: 0x85250000 passes, with 0x85 on top, then 2 and 5,
  // while 0x85550000 fails because its next digit is above 4.
  return SystemType == 512 && (id >> 24) == 0x85 && ((id >> 16) & 0xF) == 5 && ((id >> 20) & 0xF) <= 4;
}

int32_t ShownChannels() { return MeModel_IsCompact() ? 2 : ME_DME_CHANNELS; }

// ---- Processed Key ----

void ProcKeyRefresh() {
  // Redraws Override and the DME buttons from g_pk, so callers change the record first and then
  // call this.
  MeLocal_Post(kOverrideLocal, BoolString(g_pk.override_on));
  for (int32_t n = 1; n <= ShownChannels(); ++n) {
    const int32_t state = g_pk.channel[n - 1];
    // A channel owned by the shown key and one owned by another key get different lit states; a
    // free channel is off.
    BT_SetState(n, state == DME_CHANNEL_OWN ? BT_STATE_OTHER : state == DME_CHANNEL_OTHER ? BT_STATE_ON : BT_STATE_OFF);
  }
  if (Me4Mp2OnModel512()) {
    for (int32_t n = 1; n <= ME_DME_CHANNELS; ++n) BT_SetInhibit(n, 1);
    BT_SetInhibit(kOverrideButton, 1);
    BT_SetInhibit(kMonitorButton, 1);
  }
}

// The channel number of a DME Slelect touch (1..8), 0 for another path.
int32_t DmeOfTouch(intptr_t a) {
  // Needs exactly one digit after the fixed text: "DME3" gives 3, while "DME10" and "DME9" give 0.
  const char* path = MeText(a);
  const size_t n = std::strlen(kDmeSelectLocal);
  if (std::strncmp(path, kDmeSelectLocal, n) != 0) return 0;
  const char* digits = path + n;
  if (digits[0] < '1' || digits[0] > '8' || digits[1] != '\0') return 0;
  return digits[0] - '0';
}

void ProcKeyValue(intptr_t a, intptr_t b) {
  // When the format has changed, the page is rebuilt and this value is dropped.
  if (MeAspect_RebuildIfChanged(&g_pk.aspect)) return;
  const char* value = MeText(b);
  if (MePath_Is(a, kDmeStatus)) {
    ReadChannels(value);
    ProcKeyRefresh();
    return;
  }
  const bool on = std::strcmp(value, "true") == 0;
  switch (PartnerItem(a)) {
    case Partner::Resizer:
      g_pk.partner_resizer = on;
      // The Dual button is released only when both partner items are false. If the partner's dual
      // effect is on and its resizer then goes off, the button stays greyed.
      if (on) BT_SetInhibit(kDualButton, 1);
      else if (!g_pk.partner_dual) BT_SetInhibit(kDualButton, 0);
      break;
    case Partner::Dual:
      g_pk.partner_dual = on;
      if (on) {
        // The partner's dual effect blocks both buttons of this key, while its resizer alone
        // blocks only Dual.
        BT_SetInhibit(kDualButton, 1);
        BT_SetInhibit(kResizerButton, 1);
      } else {
        if (!g_pk.partner_resizer) BT_SetInhibit(kDualButton, 0);
        BT_SetInhibit(kResizerButton, 0);
      }
      break;
    case Partner::None: break;
  }
}

void ProcKeyTouch(intptr_t a) {
  if (MePath_Is(a, kOverrideLocal)) {
    // Override is a local state of the page: the touch sends nothing and only changes which
    // command the next DME touch sends.
    g_pk.override_on = !g_pk.override_on;
    ProcKeyRefresh();
    return;
  }
  if (const int32_t n = DmeOfTouch(a)) {
    // Touching a channel the key already owns gives it back with false; a free or foreign channel
    // is asked for with true. The colors change only when the new DME status arrives.
    Net_SendCommandF(g_pk.override_on ? "put %s@%s@Processed Key@Override@DME%d#%s"
                                      : "put %s@%s@Processed Key@DME Select@DME%d#%s",
                     MePage_Bank(), MePage_KeyName(), n, g_pk.channel[n - 1] == DME_CHANNEL_OWN ? "false" : "true");
    // Override holds for one DME touch, and then the page returns to normal selection.
    g_pk.override_on = 0;
    ProcKeyRefresh();
    return;
  }
  RotationTouch(a);
}

// ---- Monitor ----

void MonitorRefresh() {
  // Redraws the Monitor page from g_pk. A DME button can be touched only while its channel is in
  // use and Monitor Set is on.
  bool any_used = false;
  for (int32_t n = 1; n <= ShownChannels(); ++n) {
    const bool used = g_pk.channel[n - 1] != DME_CHANNEL_FREE;
    BT_SetState(n, !used ? BT_STATE_OFF : n == g_pk.monitor ? BT_STATE_OTHER : BT_STATE_ON);
    BT_SetInhibit(n, used && g_pk.monitor_set ? 0 : 1);
  }
  // Looks at all channels, also those without a button on the compact model, to decide whether
  // Monitor Set is offered at all.
  for (int32_t state : g_pk.channel)
    if (state != DME_CHANNEL_FREE) any_used = true;
  BT_SetInhibit(kMonitorSetButton, any_used ? 0 : 1);
  MeLocal_Post(kMonitorSetLocal, BoolString(g_pk.monitor_set));
  // Comes last so that it overrides the releases made above.
  if (Me4Mp2OnModel512()) BT_SetInhibitAll(1);
}

// "output,source,channel" of the compact model's monitor output: outputs 0 and 1, sources 1 and 4,
// channels 0 and 1; other values are left alone.
void MonitorOutput(const char* value) {
  constexpr int32_t kFields = 3;
  char copy[ME_PATH_SIZE];
  SafeStrCopy(copy, value, sizeof copy);
  char* f[kFields];
  // Fewer than three fields end the work before any state changes; the split is made in a copy, as
  // the value belongs to the caller.
  if (Split_Commas(copy, f, kFields) < kFields) return;
  auto number = [](const char* text, int32_t* out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // The whole field has to be a number that fits 32 bits; an empty field or trailing text is
    // refused.
    if (!text[0] || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    *out = static_cast<int32_t>(v);
    return true;
  };
  int32_t output, source, channel;
  if (!number(f[0], &output) || !number(f[1], &source) || !number(f[2], &channel)) return;
  if ((output != 0 && output != 1) || (source != 1 && source != 4) || (channel != 0 && channel != 1)) return;
  g_pk.output_source[output] = source;
  g_pk.output_channel[output] = channel;
  // The monitored DME changes only when both outputs agree. After "0,4,1" alone it stays as it
  // was; once "1,1,1" follows, it becomes 2.
  if (g_pk.output_source[0] == 4 && g_pk.output_channel[0] == 0 && g_pk.output_source[1] == 1 &&
      g_pk.output_channel[1] == 0)
    g_pk.monitor = 1;
  else if (g_pk.output_source[0] == 4 && g_pk.output_channel[0] == 1 && g_pk.output_source[1] == 1 &&
           g_pk.output_channel[1] == 1)
    g_pk.monitor = 2;
  MonitorRefresh();
}

void MonitorValue(intptr_t a, intptr_t b) {
  const char* value = MeText(b);
  if (MePath_Is(a, kDmeStatus)) {
    ReadChannels(value);
    MonitorRefresh();
  } else if (MePath_Is(a, kMonitor)) {
    // The compact model reports its monitor through the output item instead, so each kind of model
    // ignores the other's item.
    if (MeModel_IsCompact()) return;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    // Values that are not a whole number from 1 to 8 keep the last monitored channel.
    if (!value[0] || *end != '\0' || n < 1 || n > ME_DME_CHANNELS) return;
    g_pk.monitor = static_cast<int32_t>(n);
    MonitorRefresh();
  } else if (MePath_Is(a, kMonitorOutput)) {
    if (MeModel_IsCompact()) MonitorOutput(value);
  }
}

void MonitorTouch(intptr_t a) {
  if (MePath_Is(a, kMonitorSetLocal)) {
    g_pk.monitor_set = !g_pk.monitor_set;
    MonitorRefresh();
    return;
  }
  const int32_t n = DmeOfTouch(a);
  // A DME touch counts only while Monitor Set is on.
  if (!n || !g_pk.monitor_set) return;
  if (MeModel_IsCompact()) {
    // The compact model needs one command for each output: DME 2 sends "#0,4,1" and "#1,1,1", the
    // same form that MonitorOutput reads back.
    Net_SendCommandF("put %s#0,4,%d", kMonitorOutput, n - 1);
    Net_SendCommandF("put %s#1,1,%d", kMonitorOutput, n - 1);
  } else {
    Net_SendCommandF("put %s#%d", kMonitor, n);
  }
  // Monitor Set ends after one choice. g_pk.monitor is not touched here; it follows when the
  // item's value arrives.
  g_pk.monitor_set = 0;
  MonitorRefresh();
}

// ---- Sub-pages ----

// The partner items of the sub-pages: Resizer and Rszr Combine grey out the page's resizer buttons.
void PartnerButtons(intptr_t a, intptr_t b, int32_t resizer_button, int32_t dual_button) {
  // A button id of 0 means that the page has no such button; the partner flag is recorded all the
  // same.
  const bool on = std::strcmp(MeText(b), "true") == 0;
  switch (PartnerItem(a)) {
    case Partner::Resizer:
      g_pk.partner_resizer = on;
      if (dual_button) BT_SetInhibit(dual_button, on);
      break;
    case Partner::Dual:
      g_pk.partner_dual = on;
      if (dual_button) BT_SetInhibit(dual_button, on);
      if (resizer_button) BT_SetInhibit(resizer_button, on);
      break;
    case Partner::None: break;
  }
}

// The format copy is taken before anything else is done at entry: every later value message,
// the page's own LOCAL posts among them, compares with it.
void SubPageEnter() {
  MeAspect_Take(&g_pk.aspect);
  PartnerSubscribe();
}

}  // namespace

int32_t MeProcKey_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      // The flag is shared by the pages and cleared by the one that handles it, which is why the
      // entry calls of pages with rotation controls set it or read the table themselves.
      if (KeyXYAssign.dirty == 1) {
        ApplyRotationButtons();
        KeyXYAssign.dirty = 0;
      }
      break;
    case MSG_ITEM: ProcKeyValue(a, b); break;
    case LMSG_BTNSEL: ProcKeyTouch(a); break;
    default: break;
  }
  return 0;
}

// Entry clears the channel states before drawing, so no owner from another key shows until the
// status value arrives. The leaving branch removes the status item and the partner paths.
int32_t MeProcKey_Create(int32_t on) {
  if (!on) {
    Net_SendCommandF("remove %s", kDmeStatus);
    PartnerUnsubscribe();
    return 1;
  }
  // The copy comes first: the LOCAL posts below are value messages that compare with it.
  MeAspect_Take(&g_pk.aspect);
  Net_SendCommandF("add %s", kDmeStatus);
  g_pk.override_on = 0;
  for (int32_t& state : g_pk.channel) state = DME_CHANNEL_FREE;
  ProcKeyRefresh();
  if (!MeModel_HasResizer())
    for (int32_t id : {16, 17, 18, 22, 53}) BT_SetHidden(id, 1);
  // The compact model shows the rotation state at once and, through the flag, again at the first
  // tick.
  if (MeModel_IsCompact()) {
    ApplyRotationButtons();
    KeyXYAssign.dirty = 1;
  }
  PartnerSubscribe();
  return 0;
}

// Has no tick work and no format check; only values and touches matter on this page.
int32_t MeProcKeyMonitor_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM) MonitorValue(a, b);
  else if (code == LMSG_BTNSEL) MonitorTouch(a);
  return 0;
}

int32_t MeProcKeyMonitor_Create(int32_t on) {
  const char* word = on ? "add" : "remove";
  // The same list serves entry and leaving, so an item added here is also removed.
  for (const char* item : {kDmeStatus, kMonitorOutput, kMonitor}) Net_SendCommandF("%s %s", word, item);
  if (!on) return 1;
  for (int32_t& state : g_pk.channel) state = DME_CHANNEL_FREE;
  g_pk.monitor = 0;
  g_pk.monitor_set = 0;
  // Only DME 1 and 2 stay visible, in line with ShownChannels.
  if (MeModel_IsCompact())
    for (int32_t n = 3; n <= ME_DME_CHANNELS; ++n) BT_SetHidden(n, 1);
  MonitorRefresh();
  return 0;
}

int32_t MeProcKeyResizer_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM) return 0;
  if (MeAspect_RebuildIfChanged(&g_pk.aspect)) return 0;
  // This page has a Resizer button but no Dual one, hence the 0.
  PartnerButtons(a, b, kResizerButton, 0);
  return 0;
}

int32_t MeProcKeyResizer_Create(int32_t on) {
  if (!on) {
    PartnerUnsubscribe();
    return 1;
  }
  MeAspect_Take(&g_pk.aspect);
  // Without an Swr unit no mode is greyed for the format. Otherwise the progressive formats leave
  // only Frame in both mode groups, and 1080i leaves only Field unless the model is compact. An
  // unlisted format greys all the mode, interpolation and filter buttons.
  if (SwrCount >= 1) {
    const int32_t compact = MeModel_IsCompact();
    switch (SwrFormat) {
      case FORMAT_480I:
      case FORMAT_576I: break;
      case FORMAT_720P:
      case FORMAT_1080PSF:
      case FORMAT_1080P:
        for (int32_t id : {17, 18, 19, 33, 34}) BT_SetInhibit(id, 1);
        break;
      case FORMAT_1080I:
        if (!compact)
          for (int32_t id : {17, 18, 20, 33, 35}) BT_SetInhibit(id, 1);
        break;
      default:
        for (int32_t id : {17, 18, 19, 20, 33, 34, 35, 49, 50, 51, 52, 54}) BT_SetInhibit(id, 1);
        break;
    }
  }
  // Takes away the two interpolation buttons, Multi and Linear.
  if (MeModel_IsCompact()) {
    BT_SetHidden(49, 1);
    BT_SetHidden(50, 1);
  }
  PartnerSubscribe();
  return 0;
}

int32_t MeProcKeyBorderCrop_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  constexpr int32_t kBorderCropResizer = 17;
  constexpr int32_t kCrop = 18;
  constexpr int32_t kEdgeSoft = 19;
  if (code != MSG_ITEM) return 0;
  if (MeAspect_RebuildIfChanged(&g_pk.aspect)) return 0;
  // The partner's resizer greys nothing here, so only its flag is kept up to date.
  if (PartnerItem(a) == Partner::Resizer) {
    g_pk.partner_resizer = std::strcmp(MeText(b), "true") == 0;
    return 0;
  }
  if (PartnerItem(a) == Partner::Dual) {
    PartnerButtons(a, b, kBorderCropResizer, 0);
    return 0;
  }
  if (!TrackEffect(a, b)) return 0;
  // Crop needs the resizer and is refused while an effect works in Video/Key mode. On the larger
  // models mosaic 1 with defocus_video_key 1 greys it; on the compact model mosaic alone is
  // enough.
  bool crop;
  if (MeModel_IsCompact())
    crop = g_pk.resizer && !g_pk.mosaic && !(g_pk.defocus && g_pk.defocus_video_key);
  else
    crop = g_pk.resizer && !((g_pk.mosaic || g_pk.defocus) && g_pk.defocus_video_key);
  BT_SetInhibit(kCrop, crop ? 0 : 1);
  // Reads the Crop button back, so it has to follow the call that greys or releases it. Edge Soft
  // is offered only while Crop is both released and on.
  const bool edge_soft = BT_GetInhibit(kCrop) == BT_RELEASED && BT_GetState(kCrop) != BT_STATE_OFF;
  BT_SetInhibit(kEdgeSoft, edge_soft ? 0 : 1);
  return 0;
}

// Also serves the Mask page. Mosaic and Defocus are subscribed here because the flags of
// TrackEffect depend on them and neither page has buttons for those items.
int32_t MeProcKeyBorderCrop_Create(int32_t on) {
  if (!on) {
    PartnerUnsubscribe();
    EnhancedSubscribe("remove");
    return 1;
  }
  SubPageEnter();
  EnhancedSubscribe("add");
  return 0;
}

namespace {

// Carries the flags from TrackEffect and the rotation state over to the buttons. On the compact
// model Defocus needs the resizer on and rotation off, and Clean Defocus also needs defocus; the
// Mask button matters only on the other models.
void EnhancedButtons() {
  constexpr int32_t kDefocus = 49;
  constexpr int32_t kCleanDefocus = 50;
  constexpr int32_t kMask = 53;
  BT_SetInhibit(51, g_pk.crop_blocked);
  BT_SetInhibit(52, g_pk.crop_blocked);
  if (MeModel_IsCompact()) {
    if (g_pk.resizer && !g_pk.rotation_on) {
      BT_SetInhibit(kDefocus, 0);
      BT_SetInhibit(kCleanDefocus, g_pk.defocus ? 0 : 1);
    } else {
      BT_SetInhibit(kDefocus, 1);
      BT_SetInhibit(kCleanDefocus, 1);
    }
  } else {
    BT_SetInhibit(kMask, g_pk.mask_blocked);
  }
}

// Leaves the former state when the page names no bank or key.
void ReadRotationEnabled() {
  uint32_t enable = 0, axis = 0;
  if (KeyRotation(&enable, &axis)) g_pk.rotation_on = enable == 1 ? 1 : 0;
}

}  // namespace

int32_t MeProcKeyEnhanced_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  constexpr int32_t kDual = 18;
  if (code == MSG_TICK) {
    // A rotation change arrives through the table and not as an effect value, so the buttons have
    // to be worked out again here.
    if (KeyXYAssign.dirty == 1) {
      ReadRotationEnabled();
      EnhancedButtons();
      KeyXYAssign.dirty = 0;
    }
    return 0;
  }
  if (code != MSG_ITEM) return 0;
  if (MeAspect_RebuildIfChanged(&g_pk.aspect)) return 0;
  // Partner items are taken out first, so that the other key's values do not go on to the effect
  // flags of this one.
  if (PartnerItem(a) != Partner::None) {
    PartnerButtons(a, b, kResizerButton, kDual);
    return 0;
  }
  if (TrackEffect(a, b)) EnhancedButtons();
  return 0;
}

int32_t MeProcKeyEnhanced_Create(int32_t on) {
  if (!on) {
    PartnerUnsubscribe();
    return 1;
  }
  SubPageEnter();
  if (MeModel_IsCompact()) {
    for (int32_t id : {18, 19, 20, 21, 22, 33, 35, 53, 54}) BT_SetHidden(id, 1);
    BT_SetGroup(51, "Defocus Mode");
    BT_SetGroup(52, "Defocus Mode");
    // EnhancedButtons depends on this state, so it is read at entry and does not wait for the next
    // rotation change.
    ReadRotationEnabled();
  }
  return 0;
}

int32_t MeProcKeyMask_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  constexpr int32_t kDual = 18;
  constexpr int32_t kMask = 33;
  if (code != MSG_ITEM) return 0;
  if (MeAspect_RebuildIfChanged(&g_pk.aspect)) return 0;
  if (PartnerItem(a) != Partner::None) {
    PartnerButtons(a, b, kResizerButton, kDual);
    return 0;
  }
  if (!TrackEffect(a, b)) return 0;
  BT_SetInhibit(kMask, g_pk.mask_blocked);
  // The shape, invert, angle and speed buttons need a mask that is both allowed and on; if it is
  // blocked while on, they are greyed too.
  const bool shape = !g_pk.mask_blocked && g_pk.mask;
  for (int32_t id : {34, 35, 36, 51, 52}) BT_SetInhibit(id, shape ? 0 : 1);
  return 0;
}

// The Mask page needs the same subscriptions as Border/Crop, so entry and leaving are shared.
int32_t MeProcKeyMask_Create(int32_t on) { return MeProcKeyBorderCrop_Create(on); }

int32_t MeProcKeyRotation_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  constexpr int32_t kWrapAround = 49;
  switch (code) {
    case MSG_TICK: {
      if (KeyXYAssign.dirty) {
        ApplyRotationButtons();
        KeyXYAssign.dirty = 0;
      }
      // The Resizer state is polled on each tick, and Inhibit passes on only real changes, so the
      // buttons are not greyed again every time.
      const bool resizer = BT_IsOn(kResizerButton) != 0;
      for (int32_t id : {kWrapAround, kXButton, kYButton}) Inhibit(id, !resizer);
      break;
    }
    case MSG_ITEM: MeAspect_RebuildIfChanged(&g_pk.aspect); break;
    case LMSG_BTNSEL: RotationTouch(a); break;
    default: break;
  }
  return 0;
}

int32_t MeProcKeyRotation_Create(int32_t on) {
  if (!on) {
    PartnerUnsubscribe();
    Net_SendCommandF("remove %s", g_pk.wrap_around);
    return 1;
  }
  // The path is stored because the leaving call removes it by this text.
  std::snprintf(g_pk.wrap_around, sizeof g_pk.wrap_around, "%s@%s@Processed Key@Wrap Around", MePage_Bank(),
                MePage_KeyName());
  Net_SendCommandF("add %s", g_pk.wrap_around);
  // Makes the first tick show the table entry of this key even if no new rotation value comes in.
  KeyXYAssign.dirty = 1;
  SubPageEnter();
  return 0;
}

// Each pair holds the message handler first and the entry and leaving call second.
const PageProcPair MeProcKeyPair = {MeProcKey_Proc, MeProcKey_Create};
const PageProcPair MeProcKeyMonitorPair = {MeProcKeyMonitor_Proc, MeProcKeyMonitor_Create};
const PageProcPair MeProcKeyResizerPair = {MeProcKeyResizer_Proc, MeProcKeyResizer_Create};
const PageProcPair MeProcKeyBorderCropPair = {MeProcKeyBorderCrop_Proc, MeProcKeyBorderCrop_Create};
const PageProcPair MeProcKeyEnhancedPair = {MeProcKeyEnhanced_Proc, MeProcKeyEnhanced_Create};
const PageProcPair MeProcKeyMaskPair = {MeProcKeyMask_Proc, MeProcKeyMask_Create};
const PageProcPair MeProcKeyRotationPair = {MeProcKeyRotation_Proc, MeProcKeyRotation_Create};
