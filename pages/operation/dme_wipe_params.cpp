// The DME wipe vocabulary: pattern classes, names, panel-knob steps, knob tables, the crop, edge and
// 4:3 rules, the DME channel status and aspect tables and the page lock.
#include "pages/operation/dme_wipe_params.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/operation/me_family.h"

// ---- Names, steps and knob tables ----------------------------------------------------------------------

const char* const CropSideNames[DME_CROP_SIDES] = {"Top", "Left", "Right", "Bottom"};
// The index is the knob id minus 1 and also the panel knob number, so the order ties the edge knob
// tables and the panel knobs together.
const char* const EdgeParamNames[DME_EDGE_PARAMS] = {"Width", "Soft", "Lum", "Sat", "Hue"};

// Indexed by the number of clicks without its sign; the last entry serves every larger count, so a
// fast turn moves further per click up to a fixed limit.
const int32_t PanelKnobAccel[PANEL_KNOB_ACCEL_STEPS] = {0,    8,    32,   76,   155,  284,  478,
                                                        752,  1121, 1600, 2204, 2933, 3787, 4766,
                                                        5870, 7099, 8453, 9932, 11536};

namespace {

constexpr double kStep = 10;
// Fixes the type and step shared by the tables below. The first bound may be the larger one, as
// with the V and Hue knobs.
constexpr KnobRecord Knob(int32_t id, const char* label, double first, double second, const char* path) {
  return KnobRecord{id, label, ME_KNOB_F2, first, second, path, kStep};
}

}  // namespace

// Ids below 16 form the first page and 0x11..0x14 the second, one per side in CropSideNames order.
// Both pages use the same panel knob paths, so a panel turn has to be read together with the page
// shown.
const KnobRecord DmeCropKnobs[] = {
    Knob(0x01, "H", -100, 100, "LOCAL@Panel@Common@Knob0"),
    Knob(0x02, "V", 100, -100, "LOCAL@Panel@Common@Knob1"),
    Knob(0x03, "All", -100, 100, "LOCAL@Panel@Common@Knob2"),
    Knob(0x11, "Top", -100, 100, "LOCAL@Panel@Common@Knob0"),
    Knob(0x12, "Left", -100, 100, "LOCAL@Panel@Common@Knob1"),
    Knob(0x13, "Right", -100, 100, "LOCAL@Panel@Common@Knob2"),
    Knob(0x14, "Bottom", -100, 100, "LOCAL@Panel@Common@Knob3"),
    ME_KNOBS_END,
};

// Id 2 is left out so that each id minus 1 still names its parameter in EdgeParamNames: Luminance
// is 3 here and in the soft border table.
const KnobRecord DmeBorderKnobs[] = {
    Knob(1, "Width", 0, 100, "LOCAL@Panel@Common@Knob0"),
    Knob(3, "Luminance", 0, 100, "LOCAL@Panel@Common@Knob2"),
    Knob(4, "Saturation", 0, 100, "LOCAL@Panel@Common@Knob3"),
    Knob(5, "Hue", 359.99, 0, "LOCAL@Panel@Common@Knob4"),
    ME_KNOBS_END,
};

const KnobRecord DmeSoftBorderKnobs[] = {
    Knob(1, "Width", 0, 100, "LOCAL@Panel@Common@Knob0"),
    Knob(2, "Inner Soft", 0, 100, "LOCAL@Panel@Common@Knob1"),
    Knob(3, "Luminance", 0, 100, "LOCAL@Panel@Common@Knob2"),
    Knob(4, "Saturation", 0, 100, "LOCAL@Panel@Common@Knob3"),
    Knob(5, "Hue", 359.99, 0, "LOCAL@Panel@Common@Knob4"),
    ME_KNOBS_END,
};

// ---- Patterns and numbers --------------------------------------------------------------------------------

int32_t DmeWipe_ChannelCount(const char* pattern) {
  // Only the first character counts: "2651" gives 2 and "7101" gives 1. A null or empty text, or
  // any other first character, gives -1.
  if (!pattern) return -1;
  switch (pattern[0]) {
    case '1': case '7': return 1;
    case '2': return 2;
    case '3': return 3;
    default: return -1;
  }
}

int32_t DmeWipe_PathChannel(const char* path, int32_t parts) {
  constexpr int32_t kMostParts = 16;
  // The split below asks for parts + 1 entries, so parts has to stay below the array size.
  if (!path || parts < 1 || parts >= kMostParts) return -1;
  char copy[ME_PATH_SIZE];
  // The split is made in a local copy, which leaves the caller's text as it is.
  SafeStrCopy(copy, path, sizeof copy);
  char* part[kMostParts];
  // One part more than wanted tells a longer path apart.
  if (Split_Path(copy, part, parts + 1) != parts) return -1;
  int32_t n = -1;
  // The last part has to be a channel number from 1 to DME_WIPE_CHANNELS. With five parts wanted,
  // a path ending in "Modify@Size@2" gives 2; callers take a negative result as "not a channel
  // path".
  Num_Read(nullptr, part[parts - 1], 1, DME_WIPE_CHANNELS, &n);
  return n;
}

bool DmeWipe_PanelClicks(const char* value, int32_t* clicks) {
  // The range is the same on both sides of zero, so DmeWipe_PanelStep can negate any accepted
  // count without overflow.
  return Num_Read("Panel knob clicks", value, -PANEL_KNOB_MOST_CLICKS, PANEL_KNOB_MOST_CLICKS, clicks);
}

// Looks up the size of the step without the sign and puts the sign back: 3 clicks give 76, -3 give
// -76 and 0 gives 0.
int32_t DmeWipe_PanelStep(int32_t clicks) {
  const int32_t magnitude = clicks < 0 ? -clicks : clicks;
  const int32_t step = PanelKnobAccel[magnitude < PANEL_KNOB_ACCEL_STEPS - 1 ? magnitude : PANEL_KNOB_ACCEL_STEPS - 1];
  return clicks < 0 ? -step : step;
}

int32_t DmeWipe_PanelKnob(const char* path) {
  constexpr const char kPanelKnob[] = "Panel@Common@Knob";
  constexpr size_t kPanelKnobLength = sizeof kPanelKnob - 1;  // 17
  const char* at = path ? std::strstr(path, kPanelKnob) : nullptr;
  if (!at) return -1;
  const char* digits = at + kPanelKnobLength;
  // The digit test refuses a path that ends after "Knob" or goes on with a sign or a blank; the
  // result then stays -1.
  if (*digits < '0' || *digits > '9') return -1;
  int32_t knob = -1;
  Num_Read(nullptr, digits, 0, INT32_MAX, &knob);
  return knob;
}

// Returns the text inside an object of its own, so several numbers can be formatted in one call
// without sharing a buffer. The text lasts as long as that object.
DmeNumber DmeWipe_Number(double value) {
  DmeNumber n;
  // -0.004 is first printed as "-0.00" and then replaced below; so is the negative zero that the
  // crop code gets by negating 0.
  std::snprintf(n.text, sizeof n.text, "%.2f", value);
  // A value that rounds to zero prints as "0.00" whatever its sign.
  if (n.text[0] == '-' && std::strcmp(n.text + 1, "0.00") == 0) SafeStrCopy(n.text, "0.00", sizeof n.text);
  return n;
}

// The message argument carries the address of a double, not the number itself; a null address
// reads as 0.
double DmeKnob_Value(intptr_t b) {
  const double* v = reinterpret_cast<const double*>(b);
  return v ? *v : 0.0;
}

// Accepts a message only when c is 0 and b holds an address. On false, *value is left unset and
// must not be read.
bool DmeKnob_ExactVar(intptr_t b, intptr_t c, double* value) {
  if (c != 0 || !b) return false;
  *value = DmeKnob_Value(b);
  return true;
}

// ---- Crop rules ------------------------------------------------------------------------------------------

namespace {

// Refuses a missing flag list and any index outside the pattern or the array, so callers can test
// a channel without checking it first.
bool InUse(const int32_t* flags, int32_t count, int32_t ch) {
  return flags && ch >= 0 && ch < count && ch < DME_WIPE_CHANNELS && flags[ch] != 0;
}

void PutSide(const DmeCropTarget& t, int32_t side, int32_t n, double value) {
  Net_SendCommandF("put %s@Crop Mode@Crop@%s@%d#%s", t.base, CropSideNames[side], n, DmeWipe_Number(value).text);
}

void PutSideDiff(const DmeCropTarget& t, int32_t side, int32_t n, double step) {
  Net_SendCommandF("put %s@Crop Mode@Crop@%s@%d#diff%s", t.base, CropSideNames[side], n, DmeWipe_Number(step).text);
}

// Ids 0x11..0x14 of the crop table's second page name one side each.
int32_t SideOfKnob(int32_t id) {
  // The low four bits count the sides from 1: 0x12 gives 1, Left, while 0x15 gives 4 and is
  // refused.
  const int32_t side = (id & 15) - 1;
  return id >= 16 && side >= 0 && side < DME_CROP_SIDES ? side : -1;
}

// DmeCrop_DefaultByKnob takes these ids less 1, which is why its cases subtract.
enum CropKnob : int32_t { kCropH = 1, kCropV = 2, kCropAll = 3 };

}  // namespace

// Works for the combined knobs of the first page only; a side knob returns at once. Every channel
// in use gets both edges of a pair, placed at equal distances from the centre.
void DmeCrop_Absolute(const DmeCropTarget& t, int32_t id, double value) {
  if (id >= 16) return;
  for (int32_t ch = 0; ch < t.count && ch < DME_WIPE_CHANNELS; ++ch) {
    if (!InUse(t.in_use, t.count, ch)) continue;
    const int32_t n = ch + 1;
    double v = value;
    if (id == kCropH || id == kCropAll) {
      // H and All run from -100 to 0 here: -60 puts Left at -60 and Right at 60, and anything
      // above 0 counts as 0, where the two edges meet.
      v = std::fmin(v, 0);
      PutSide(t, DME_CROP_RIGHT, n, -v);
      PutSide(t, DME_CROP_LEFT, n, v);
    } else if (id == kCropV) {
      // V works the other way round: 60 puts Top at 60 and Bottom at -60, and a negative value
      // counts as 0.
      v = std::fmax(v, 0);
      PutSide(t, DME_CROP_BOTTOM, n, -v);
      PutSide(t, DME_CROP_TOP, n, v);
    }
    // v was limited to 0 or less in the H branch above, so -60 adds Bottom -60 and Top 60 to the
    // pair already sent.
    if (id == kCropAll) {
      PutSide(t, DME_CROP_BOTTOM, n, v);
      PutSide(t, DME_CROP_TOP, n, -v);
    }
  }
}

void DmeCrop_KnobValue(const DmeCropTarget& t, int32_t id, double value) {
  for (int32_t ch = 0; ch < t.count && ch < DME_WIPE_CHANNELS; ++ch) {
    if (!InUse(t.in_use, t.count, ch)) continue;
    const int32_t n = ch + 1;
    if (id >= 16) {
      // Only the four side knobs name a side; other ids of that page send nothing.
      const int32_t side = SideOfKnob(id);
      if (side >= 0) PutSide(t, side, n, value);
      continue;
    }
    // Only the distance from the centre matters for the combined knobs: -60 and 60 both give Left
    // -60 and Right 60. The side knobs above keep their sign.
    const double v = std::fabs(value);
    if (id == kCropH || id == kCropAll) {
      PutSide(t, DME_CROP_LEFT, n, -v);
      PutSide(t, DME_CROP_RIGHT, n, v);
    }
    if (id == kCropV || id == kCropAll) {
      PutSide(t, DME_CROP_TOP, n, v);
      PutSide(t, DME_CROP_BOTTOM, n, -v);
    }
  }
}

// Sends steps, not values, and only to channels that are in use and have their crop on.
void DmeCrop_Panel(const DmeCropTarget& t, int32_t knob, int32_t clicks, int32_t page) {
  const double d = DmeWipe_PanelStep(clicks);
  for (int32_t ch = 0; ch < t.count && ch < DME_WIPE_CHANNELS; ++ch) {
    if (!InUse(t.in_use, t.count, ch) || !InUse(t.crop_on, t.count, ch)) continue;
    const int32_t n = ch + 1;
    if (page != 0) {
      // The side page has a knob per side: panel knobs 0..3.
      if (knob >= 0 && knob < DME_CROP_SIDES) PutSideDiff(t, knob, n, d);
      continue;
    }
    // The first edge of a pair always moves; the second follows a positive turn only while the
    // pair has not met.
    if (knob == 0 || knob == 2) {
      // A positive turn closes the pair. With Left at -50 and Right at 50, two clicks send Left
      // +32 and Right -32; once Left is no longer below Right only Left is sent, while a negative
      // turn opens both again.
      PutSideDiff(t, DME_CROP_LEFT, n, d);
      if (t.sides[DME_CROP_LEFT] < t.sides[DME_CROP_RIGHT] || clicks < 0) PutSideDiff(t, DME_CROP_RIGHT, n, -d);
    }
    if (knob == 1 || knob == 2) {
      PutSideDiff(t, DME_CROP_TOP, n, -d);
      // Top lies above Bottom, so the comparison and the signs are the reverse of the horizontal
      // pair.
      if (t.sides[DME_CROP_TOP] > t.sides[DME_CROP_BOTTOM] || clicks < 0) PutSideDiff(t, DME_CROP_BOTTOM, n, d);
    }
  }
}

// The format must take a text, a side name and a channel number in that order, the number counting
// from 1. Returns -1 for an index out of range or missing flags, and 0 otherwise, whether or not a
// command was sent.
int32_t DmeCrop_DefaultSide(const char* format, const char* prefix, int32_t side, const int32_t* in_use,
                            const int32_t* crop_on, int32_t channel, int32_t count) {
  // The flags hold four channels: one beyond them is refused like one beyond the pattern.
  if (channel < 0 || channel >= DME_WIPE_CHANNELS || channel >= count || !in_use || !crop_on) return -1;
  if (side < 0 || side >= DME_CROP_SIDES) return -1;
  // A channel that is out of use or has its crop off is skipped, which is not an error.
  if (!in_use[channel] || !crop_on[channel]) return 0;
  char line[NET_LINE_SIZE];
  // The format is one of the pages' own constant texts.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(line, sizeof line, format, prefix, CropSideNames[side], channel + 1);
#pragma GCC diagnostic pop
  Net_SendCommand(line);
  return 0;
}

// Turns one knob into the sides it drives: one pair for H or V, all four for All, one side for a
// side knob. The result of the single sides is not passed on, so it returns 0 in every case.
int32_t DmeCrop_DefaultByKnob(const char* format, const char* prefix, int32_t knob, const int32_t* in_use,
                              const int32_t* crop_on, int32_t channel, int32_t count) {
  auto side = [&](int32_t s) { DmeCrop_DefaultSide(format, prefix, s, in_use, crop_on, channel, count); };
  switch (knob) {
    case kCropH - 1:
      side(DME_CROP_LEFT);
      side(DME_CROP_RIGHT);
      break;
    case kCropV - 1:
      side(DME_CROP_TOP);
      side(DME_CROP_BOTTOM);
      break;
    case kCropAll - 1:
      side(DME_CROP_TOP);
      side(DME_CROP_LEFT);
      side(DME_CROP_RIGHT);
      side(DME_CROP_BOTTOM);
      break;
    default:
      // Knob ids 0x11..0x14 name a side; any other id has none.
      if (knob >= 16 && knob < 16 + DME_CROP_SIDES) side(knob - 16);
      break;
  }
  return 0;
}

int32_t DmeCrop_SideOfPath(const char* path) {
  if (!path) return -1;
  // In the order of CropSideNames, since the index found is used as the side number. The on/off
  // path "Crop Mode@Crop@1" matches none of them and gives -1.
  static const char* const kSides[DME_CROP_SIDES] = {"Crop Mode@Crop@Top", "Crop Mode@Crop@Left",
                                                     "Crop Mode@Crop@Right", "Crop Mode@Crop@Bottom"};
  for (int32_t s = 0; s < DME_CROP_SIDES; ++s)
    if (std::strstr(path, kSides[s])) return s;
  return -1;
}

// Each side sets its own knob on the second page. Top also sets V, and Left sets H and All, the
// same edges that DmeCrop_Panel always moves; Right and Bottom leave the combined knobs alone.
void DmeCrop_ShowSide(int32_t side, double value) {
  switch (side) {
    case DME_CROP_TOP:
      NB_SetVar(0x11, value);
      NB_SetVar(kCropV, value);
      break;
    case DME_CROP_LEFT:
      NB_SetVar(0x12, value);
      NB_SetVar(kCropH, value);
      NB_SetVar(kCropAll, value);
      break;
    case DME_CROP_RIGHT: NB_SetVar(0x13, value); break;
    case DME_CROP_BOTTOM: NB_SetVar(0x14, value); break;
    default: break;
  }
}

int32_t DmeCrop_SideValue(const char* value) {
  const double v = std::atof(value ? value : "");
  constexpr double kLimit = 2147483647.0;
  // Converting a double outside the int range is undefined, so such a value becomes 0. The test is
  // written so that a NaN, which fails every comparison, ends here too.
  if (!(v > -kLimit && v < kLimit)) return 0;
  // The fraction is cut off towards zero: 12.75 becomes 12 and -12.75 becomes -12.
  return static_cast<int32_t>(v);
}

// ---- Edge control ----------------------------------------------------------------------------------------

namespace {

constexpr const char* kBorder = "Border";
constexpr const char* kSoftBorder = "Soft Border";
// The knob items of each edge kind, by EdgeParamNames index.
constexpr int32_t kBorderItems[] = {0, 2, 3, 4};
constexpr int32_t kSoftItems[] = {0, 1, 2, 3, 4};

bool InSet(const DmeEdgeTarget& t, int32_t ch) { return InUse(t.set, t.count, ch); }

void PutEdge(const DmeEdgeTarget& t, const char* kind, int32_t n, bool on) {
  Net_SendCommandF(on ? "put %s@%s@%d#true" : "put %s@%s@%d#false", t.base, kind, n);
}

// The items name the current channel, so t.current has to be the same when they are removed as
// when they were added. The array length comes from the argument, which lets both item lists share
// this function.
template <size_t N>
void EdgeItems(const DmeEdgeTarget& t, const char* word, const char* kind, const int32_t (&params)[N]) {
  for (int32_t p : params) Net_SendCommandF("%s %s@%s@%s@%d", word, t.base, kind, EdgeParamNames[p], t.current + 1);
}

void UnsubscribeAll(const DmeEdgeTarget& t) {
  // The page supplies the function that removes its knob items; a target without one is passed
  // over.
  if (t.unsubscribe_knob_items) t.unsubscribe_knob_items();
}

}  // namespace

// Sends the additions whatever the flag says, so callers test border_items first or have removed
// the items before.
void DmeEdge_AddBorderItems(const DmeEdgeTarget& t, DmeEdgeState* s) {
  EdgeItems(t, "add", kBorder, kBorderItems);
  s->border_items = 1;
}

void DmeEdge_AddSoftItems(const DmeEdgeTarget& t, DmeEdgeState* s) {
  EdgeItems(t, "add", kSoftBorder, kSoftItems);
  s->soft_items = 1;
}

// The flag guards the removal, so calling this with nothing added sends nothing.
void DmeEdge_RemoveBorderItems(const DmeEdgeTarget& t, DmeEdgeState* s) {
  if (s->border_items) EdgeItems(t, "remove", kBorder, kBorderItems);
  s->border_items = 0;
}

void DmeEdge_RemoveSoftItems(const DmeEdgeTarget& t, DmeEdgeState* s) {
  if (s->soft_items) EdgeItems(t, "remove", kSoftBorder, kSoftItems);
  s->soft_items = 0;
}

void DmeEdge_RemoveKnobItems(const DmeEdgeTarget& t, DmeEdgeState* s) {
  DmeEdge_RemoveBorderItems(t, s);
  DmeEdge_RemoveSoftItems(t, s);
}

// An edge is held in two switches: Border alone on is a plain border, both on is a soft border,
// both off is none. Every change therefore puts both, Border first. Channels whose border is
// already on are skipped here.
void DmeEdge_SwitchOnBorder(const DmeEdgeTarget& t, const DmeEdgeState* s) {
  for (int32_t ch = 0; ch < t.count && ch < DME_WIPE_CHANNELS; ++ch) {
    if (!InSet(t, ch) || s->border[ch]) continue;
    PutEdge(t, kBorder, ch + 1, true);
    PutEdge(t, kSoftBorder, ch + 1, false);
  }
}

void DmeEdge_SwitchOnSoft(const DmeEdgeTarget& t, const DmeEdgeState* s) {
  for (int32_t ch = 0; ch < t.count && ch < DME_WIPE_CHANNELS; ++ch) {
    if (!InSet(t, ch) || s->soft[ch]) continue;
    // The soft border builds on the border, so Border is switched on along with it.
    PutEdge(t, kBorder, ch + 1, true);
    PutEdge(t, kSoftBorder, ch + 1, true);
  }
}

// Acts only when the selected button's knob items are not added yet, so repeated calls do not add
// them twice.
void DmeEdge_OpenSelected(const DmeEdgeTarget& t, DmeEdgeState* s) {
  const int32_t selected = BT_GetSelected();
  if (selected == t.border_button && !s->border_items) {
    DmeEdge_SwitchOnBorder(t, s);
    DmeEdge_AddBorderItems(t, s);
  } else if (selected == t.soft_button && !s->soft_items) {
    DmeEdge_SwitchOnSoft(t, s);
    DmeEdge_AddSoftItems(t, s);
  }
}

// Keeps the flag for every channel and border_on for the current one. The mode is left alone here:
// DmeEdge_OnSoftBorder decides it and reads border_on to do so.
void DmeEdge_OnBorder(const DmeEdgeTarget& t, DmeEdgeState* s, int32_t n, const char* value) {
  if (n < 1 || n > DME_WIPE_CHANNELS) return;
  const int32_t on = MeValue_True(value) ? 1 : 0;
  s->border[n - 1] = on;
  if (n - 1 != t.current) return;
  s->border_on = on;
  if (!on && s->border_items) UnsubscribeAll(t);
}

// Settles the mode and the lamp of the current channel from the two switches; reports for other
// channels only update their flag.
void DmeEdge_OnSoftBorder(const DmeEdgeTarget& t, DmeEdgeState* s, int32_t n, const char* value) {
  if (n < 1 || n > DME_WIPE_CHANNELS) return;
  const int32_t on = MeValue_True(value) ? 1 : 0;
  s->soft[n - 1] = on;
  if (n - 1 != t.current) return;
  if (on) {
    s->soft_on = 1;
    // Soft without Border does not count as a soft edge, so the mode and lamp stay as they are in
    // that case.
    if (s->border_on) {
      s->mode = DME_EDGE_SOFT;
      MeLocal_Post(t.local, "Soft");
    }
    if (!s->soft_items && BT_GetSelected() == t.soft_button) DmeEdge_AddSoftItems(t, s);
    return;
  }
  s->soft_on = 0;
  if (s->soft_items) UnsubscribeAll(t);
  // With Soft off, the border decides: still on means a plain border, otherwise there is no edge
  // and the lamp group is posted "null".
  if (s->border_on) {
    s->mode = DME_EDGE_BORDER;
    MeLocal_Post(t.local, "Border");
    if (!s->border_items && BT_GetSelected() == t.border_button) DmeEdge_AddBorderItems(t, s);
  } else {
    s->mode = DME_EDGE_NONE;
    MeLocal_Post(t.local, "null");
  }
}

// Any value but "Border", null included, is handled as the soft border. The function sends the
// switches and opens or closes the knobs, but does not write the mode; that follows from the
// reports.
void DmeEdge_Touch(const DmeEdgeTarget& t, DmeEdgeState* s, const char* value) {
  const int32_t channels = t.count < DME_WIPE_CHANNELS ? t.count : DME_WIPE_CHANNELS;
  // Runs a step for each channel of the set and passes both countings: ch from 0 for the flags, n
  // from 1 for the commands.
  auto each = [&](auto put) {
    for (int32_t ch = 0; ch < channels; ++ch)
      if (InSet(t, ch)) put(ch, ch + 1);
  };
  if (value && std::strcmp(value, "Border") == 0) {
    if (s->mode == DME_EDGE_BORDER && s->border_items) {
      // The border was on and being adjusted: the touch switches it off.
      each([&](int32_t, int32_t n) {
        PutEdge(t, kBorder, n, false);
        PutEdge(t, kSoftBorder, n, false);
      });
      UnsubscribeAll(t);
      return;
    }
    // Going from soft to plain keeps the border and takes only the softness away; Border is put
    // just where it was off.
    if (s->mode == DME_EDGE_SOFT) {
      each([&](int32_t ch, int32_t n) {
        if (!s->border[ch]) PutEdge(t, kBorder, n, true);
        PutEdge(t, kSoftBorder, n, false);
      });
      UnsubscribeAll(t);
    } else {
      each([&](int32_t, int32_t n) {
        PutEdge(t, kBorder, n, true);
        PutEdge(t, kSoftBorder, n, false);
      });
    }
    // Added after the old items have been removed, so that the two kinds are not mixed up by the
    // removal.
    DmeEdge_AddBorderItems(t, s);
    return;
  }
  // Mirrors the border case: a touch while the soft border is on and its knobs are open switches
  // the edge off. With the knobs closed, the touch goes on below and opens them.
  if (s->mode == DME_EDGE_SOFT && s->soft_items) {
    each([&](int32_t, int32_t n) {
      PutEdge(t, kBorder, n, false);
      PutEdge(t, kSoftBorder, n, false);
    });
    UnsubscribeAll(t);
    return;
  }
  // The soft border is already on for the current channel, so only channels that lack it get the
  // commands.
  if (s->mode == DME_EDGE_SOFT) {
    each([&](int32_t ch, int32_t n) {
      if (s->soft[ch]) return;
      PutEdge(t, kBorder, n, true);
      PutEdge(t, kSoftBorder, n, true);
    });
  } else if (s->mode == DME_EDGE_BORDER) {
    // The border's knob items go first, since the soft border has its own set under another path.
    UnsubscribeAll(t);
    each([&](int32_t ch, int32_t n) {
      if (!s->soft[ch]) PutEdge(t, kBorder, n, true);
      PutEdge(t, kSoftBorder, n, true);
    });
  } else {
    each([&](int32_t, int32_t n) {
      PutEdge(t, kBorder, n, true);
      PutEdge(t, kSoftBorder, n, true);
    });
  }
  DmeEdge_AddSoftItems(t, s);
}

// The ids count from 1 and the names from 0: id 3 sends "Lum". Every channel of the set gets the
// same value.
void DmeEdge_KnobValue(const DmeEdgeTarget& t, bool soft, int32_t id, double value) {
  if (id < 1 || id > DME_EDGE_PARAMS) return;
  for (int32_t ch = 0; ch < t.count && ch < DME_WIPE_CHANNELS; ++ch)
    if (InSet(t, ch))
      Net_SendCommandF("put %s@%s@%s@%d#%s", t.base, soft ? kSoftBorder : kBorder, EdgeParamNames[id - 1], ch + 1,
                       DmeWipe_Number(value).text);
}

void DmeEdge_Panel(const DmeEdgeTarget& t, bool soft, int32_t knob, int32_t clicks) {
  // Panel knobs count from 0 and index the names directly, unlike the ids in DmeEdge_KnobValue.
  if (knob < 0 || knob >= DME_EDGE_PARAMS) return;
  const double d = DmeWipe_PanelStep(clicks);
  for (int32_t ch = 0; ch < t.count && ch < DME_WIPE_CHANNELS; ++ch)
    if (InSet(t, ch))
      Net_SendCommandF("put %s@%s@%s@%d#diff%s", t.base, soft ? kSoftBorder : kBorder, EdgeParamNames[knob], ch + 1,
                       DmeWipe_Number(d).text);
}

void DmeEdge_Default(const DmeEdgeTarget& t, bool soft, int32_t id) {
  if (id < 1 || id > DME_EDGE_PARAMS) return;
  for (int32_t ch = 0; ch < t.count && ch < DME_WIPE_CHANNELS; ++ch)
    if (InSet(t, ch))
      Net_SendCommandF("default %s@%s@%s@%d", t.base, soft ? kSoftBorder : kBorder, EdgeParamNames[id - 1], ch + 1);
}

// Returns the knob id, counted from 1, so 0 is free to mean that the path names no edge parameter.
int32_t DmeEdge_KnobOfPath(const char* path) {
  if (!path) return 0;
  // The closing @ is needed: "Soft" alone would also match inside "Soft Border", whereas "Soft
  // Border@Width@1" now gives 1 and "Soft Border@Soft@1" gives 2.
  static const char* const kParams[DME_EDGE_PARAMS] = {"Width@", "Soft@", "Lum@", "Sat@", "Hue@"};
  for (int32_t k = 0; k < DME_EDGE_PARAMS; ++k)
    if (std::strstr(path, kParams[k])) return k + 1;
  return 0;
}

// ---- DME channels ----------------------------------------------------------------------------------------

void DmeChannels_Clear(DmeChannelTable* table) {
  for (int32_t i = 0; i < DME_STATUS_CHANNELS; ++i) {
    // DmeStatus_Parse stores only the digits 0 to 9, so -1 cannot be mistaken for a reported bank
    // or user.
    table->bank[i] = -1;
    table->user[i] = -1;
    table->aspect[i][0] = '\0';
  }
}

// The text holds two digits per DME channel, bank then user: "0112" gives channel 0 bank 0, user 1
// and channel 1 bank 1, user 2. Each channel is first set free, so a pair with another character
// in it leaves no old entry behind.
int32_t DmeStatus_Parse(DmeChannelTable* table, const char* value) {
  if (!value) value = "";
  const size_t length = std::strlen(value);
  for (int32_t i = 0; i < DME_STATUS_CHANNELS; ++i) {
    table->bank[i] = -1;
    table->user[i] = -1;
    // A value too short for this channel leaves it free: nothing is read past its end.
    if (length < static_cast<size_t>(2 * i + 2)) continue;
    const char bank = value[2 * i];
    const char user = value[2 * i + 1];
    if (bank < '0' || bank > '9' || user < '0' || user > '9') continue;
    table->bank[i] = bank - '0';
    table->user[i] = user - '0';
  }
  return 0;
}

int32_t DmeAspect_Parse(DmeChannelTable* table, const char* value) {
  constexpr int32_t kFields = 5;
  constexpr size_t kUnitPrefix = 3;  // "DME"
  char copy[ME_PATH_SIZE];
  SafeStrCopy(copy, value ? value : "", sizeof copy);
  char* field[kFields + 1];
  // Asking for one field more than wanted makes a longer text fail the count as well as a shorter
  // one.
  if (Split_Commas(copy, field, kFields + 1) != kFields) {
    Log(3, 11, "DME Aspect refused: %s", value ? value : "");
    return -1;
  }
  // The unit number follows the three-letter prefix: "DME3" gives 3. A first field with nothing
  // after the prefix gives 0.
  const int32_t unit = std::strlen(field[0]) > kUnitPrefix ? std::atoi(field[0] + kUnitPrefix) : 0;
  if (Swr_IsPresent()) {
    // Each DME unit serves two channels of the switcher.
    if (unit < 1 || unit > 4) {
      Log(3, 11, "DME Aspect refused: %s", value);
      return -1;
    }
    // Both channels of a unit take the first aspect field; unit 3 fills entries 4 and 5. The range
    // test above keeps the highest index at 7.
    SafeStrCopy(table->aspect[2 * unit - 2], field[1], DME_ASPECT_SIZE);
    SafeStrCopy(table->aspect[2 * unit - 1], field[1], DME_ASPECT_SIZE);
    return 0;
  }
  // Here a unit serves four channels with an aspect each: an odd unit fills entries 0..3, an even
  // one 4..7.
  const int32_t first = unit % 2 != 0 ? 0 : 4;
  for (int32_t i = 0; i < 4; ++i) SafeStrCopy(table->aspect[first + i], field[1 + i], DME_ASPECT_SIZE);
  return 0;
}

namespace {

bool Not43(const DmeChannelTable& t, int32_t i) { return std::strcmp(t.aspect[i], "4:3") != 0; }

}  // namespace

// Finds the DME channels that serve the pattern, notes for each whether its aspect is other than
// 4:3, and releases the button from the entry of the current channel. Returns -1, with the button
// untouched, for an invalid bank or a missing table.
int32_t DmeCrop43_Update(const DmeCrop43Input& in, int32_t* possible, int32_t button) {
  if (!Bank_IsValid(in.bank) || !in.channels) return -1;
  const DmeChannelTable& t = *in.channels;
  for (int32_t i = 0; i < DME_STATUS_CHANNELS; ++i) {
    // The first entry with this bank and user is taken as the pattern's first channel, and the
    // search ends there. If none matches, the flags from the earlier call stand.
    if (t.bank[i] != in.bank || t.user[i] != in.user) continue;
    possible[0] = Not43(t, i) ? 1 : 0;
    // The following channels count when they belong to the same bank, whoever uses them; both
    // flags of a three-channel pattern follow the second channel.
    if (in.count == 2 && i % 4 < 3 && t.bank[i + 1] == in.bank) possible[1] = Not43(t, i + 1) ? 1 : 0;
    // The followers must lie in the same group of four: from entry 1 the entries 2 and 3 still
    // fit, from entry 2 there is no room, so the flags stay. This also keeps i + 2 from running
    // into the next group.
    if (in.count == 3 && i % 4 < 2 && t.bank[i + 1] == in.bank && t.bank[i + 2] == in.bank)
      possible[1] = possible[2] = Not43(t, i + 1) ? 1 : 0;
    break;
  }
  bool release;
  // In these cases the DME channels do not decide; the switcher's aspect flag for the row of the
  // bank does, and a row outside the table counts as not released.
  if (in.pattern > 7000 || (in.bank == 0 && SystemType == 256)) {
    const int32_t row = static_cast<int32_t>(Bank_ToRow(BankIndex(in.bank)));
    release = row >= 0 && row < DEVICE_ASPECTS && SwrAspectFlags[row] != 0;
  } else {
    release = in.current >= 0 && in.current < 3 && possible[in.current] != 0;
  }
  BT_SetInhibit(button, release ? 0 : 1);
  return 0;
}

int32_t DmeWipe_BankInText(const char* text) {
  if (!text) return -1;
  BankIndex bank;
  // Step 0 looks for the PGM/PST name and step n for row n - 1. The first name contained in the
  // text wins, so the order matters if a text holds more than one.
  for (int32_t row = 0; row < ME_PAGE_BANKS; ++row) {
    // PGM/PST first, then M/E-1 ... in order.
    const int32_t r = row == 0 ? MeRow(ME_ROW_PGM) : row - 1;
    if (!std::strstr(text, MeBankName(r))) continue;
    MeTitle_BankIndex(MeBankName(r), &bank);
    return static_cast<int32_t>(bank);
  }
  return -1;
}

// ---- Page lock -------------------------------------------------------------------------------------------

bool DmeWipe_PageLocked() {
  // Categories 1 and 2 are the two sides of a bank. Mode 1 locks the first and mode 0 the second,
  // which is also locked while the sub wipe is not enabled; pages of any other category are never
  // locked.
  const int32_t category = PageId_Category(0);
  const int32_t mode = Me_CurrentMp2Mode();
  if (category == 1) return mode == 1;
  if (category == 2) return mode == 0 || DmeWipeSubEnable == 0;
  return false;
}

// The result begins the paths of the page's commands, so the " SUB" suffix is what keeps the two
// sides of a bank apart. The size is that of the whole buffer, for the copy and the appended text
// alike.
void DmeWipe_BankName(char* out, size_t size) {
  SafeStrCopy(out, MePage_Bank(), size);
  if (PageId_Category(0) == 2) SafeStrCat(out, " SUB", size);
}
