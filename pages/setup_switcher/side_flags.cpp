// The Side Flags, Switching Timing and 3D Config pages: their buttons, list and knobs, then the
// page code of each.
#include "pages/setup_switcher/side_flags.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Lets an operator set the aspect of a run of V/K pairs and the three side-flag widths, and greys
// the buttons that cannot be used on two smaller pages. Side Flags keeps its range and the
// received aspects in g: touch, the range knobs and the ALL key move the range, and an aspect
// button sends commands for the pairs in it. A press does not change the stored aspects; they
// follow the values that come back as MSG_ITEM, which is why entry subscribes to the items. The
// other two pages do their work on entry, and their Proc functions ignore messages.
#define SW_SIDE_FLAGS "Engineering Setup@Switcher@Config@Side Flags"

namespace {

// Knobs 1 and 2 repeat the page's own table, so the range can still be changed while Width is
// selected. Numbers 3, 4 and 5 follow the order of kWidthSides, and the width code counts from 3
// in both directions.
constexpr KnobRecord kWidthKnobs[] = {
    {1, "V/K Pair No", 16, 1, 300, "Panel@Common@Knob0", 1},
    {2, "Num", 16, 1, 300, "Panel@Common@Knob1", 1},
    // Page-local knobs: an absolute value reaches the page as LMSG_KNOBFVAR, a turn as LMSG_KNOBDIFF.
    {3, "Left", 2, -100, 100, "LOCAL@Panel@Common@Knob2", 1},
    {4, "Right", 2, -100, 100, "LOCAL@Panel@Common@Knob3", 1},
    {5, "All", 2, -100, 100, "LOCAL@Panel@Common@Knob4", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

}  // namespace

// The LOCAL@ aspect paths bring a press to OnButton, which turns it into one command per pair of
// the range. Init, OnKnobsCreated and PostLampAndLock use these button numbers as plain values, so
// renumbering here means changing them there too.
const ButtonRecord SwitcherSideFlagsButtons[] = {
    SwButton(33, BT_SELECT, "16:9", "Aspect", "LOCAL@" SW_SIDE_FLAGS "@Aspect#16:9"),
    SwButton(34, BT_SELECT, "4:3", "Aspect", "LOCAL@" SW_SIDE_FLAGS "@Aspect#4:3"),
    SwButton(35, BT_TOGGLE, "Auto\nSide Flags", nullptr, SW_SIDE_FLAGS "@Auto#*"),
    SwButton(36, BT_TOGGLE, "Auto Crop", nullptr, SW_SIDE_FLAGS "@Auto Crop#*"),
    SwButton(49, BT_SELECT_ONLY, "Width", nullptr, "LOCAL@" SW_SIDE_FLAGS "@Width#*", KnobTable(kWidthKnobs)),
    SwButton(53, BT_JUMP, "Misc >\nEnbl >\nSide Flags", nullptr, "#32130000"),
    SwButton(54, BT_JUMP, "Side Flags\nButton\nAssign", nullptr, "#73220010"),
    SW_BUTTONS_END,
};
// The ALL key only reports: the page marks the range.
const ListRecord SwitcherSideFlagsLists[] = {
    {1, 3, 9, 100, 76, {"V/K", "Video", "Aspect"}, {50, 150, 150}, {LIST_SEPARATOR_NONE}, 0, 0, 1, 76, 296, 1},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord SwitcherSideFlagsKnobs[] = {
    {1, "V/K Pair No", 16, 1, 300, "Panel@Common@Knob0", 1},
    {2, "Num", 16, 1, 300, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherSideFlagsPair = {SwitcherSideFlagsPage_Proc, SwitcherSideFlagsPage_Init};

const ButtonRecord SwitcherSwitchingTimingButtons[] = {
    SwButton(17, BT_SELECT, "Any", "Switching Timing", "~#Any"),
    SwButton(18, BT_SELECT, "Field 1", "Switching Timing", "~#Field 1"),
    SwButton(19, BT_SELECT, "Field 2", "Switching Timing", "~#Field 2"),
    SW_BUTTONS_END,
};
const PageProcPair SwitcherSwitchingTimingPair = {SwitcherSwitchingTimingPage_Proc, SwitcherSwitchingTimingPage_Init};

const ButtonRecord Switcher3dConfigButtons[] = {
    SwButton(17, BT_JUMP, "InputLink", nullptr, "#73310010"),
    SwButton(19, BT_JUMP, "FM Output\nLink", nullptr, "#73310012"),
    SW_BUTTONS_END,
};
const PageProcPair Switcher3dConfigPair = {Switcher3dConfigPage_Proc, Switcher3dConfigPage_Init};

namespace {

// ---- Side Flags ----------------------------------------------------------------------------------------

constexpr int32_t kPairs = XPT_BUTTONS;  // the V/K pairs: the panel's 300 crosspoint buttons
// "16:9" with its terminator takes 5 of these 8 bytes.
constexpr size_t kAspectSize = 8;
constexpr const char* kWidthSides[3] = {"Left", "Right", "All"};  // knobs 3, 4, 5

struct SideFlagsState {
  SwRange range = {0, 1};  // kept across visits
  char aspect[kPairs][kAspectSize];
};
SideFlagsState g;

using sw::Equals;
using sw::Text;

// The name of the video source on a pair's crosspoint button, "" when none is known.
const char* VideoName(int32_t pair) {
  const int32_t source = XptAssignA[pair];
  // A source number outside the name table, or a source without a name, gives an empty cell
  // instead of a read past the table.
  if (source < 0 || source >= XPT_SOURCE_NAMES || !XptSourceNames[source]) return "";
  return XptSourceNames[source];
}

// The posted path is the one buttons 33 and 34 carry, so the lamp follows the first pair of the
// range: with first = 4 and pair 5 at 4:3 the text ends in "@Aspect#4:3", as button 34's does. A
// range of mixed aspects shows just that of its first pair.
void PostLampAndLock() {
  Local_PostF("LOCAL@" SW_SIDE_FLAGS "@Aspect#%s", g.aspect[g.range.first]);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 35, 36, 49});
  else SwButtons_Inhibit({33, 34}, 0);
}

// The range is limited before the list marks it, so a start set by a caller may be corrected here.
// That is why callers write knob 1 again after this call.
void SelectRange(int32_t mode) {
  SwRange_Limit(g.range, kPairs);
  List_SelectRange(1, g.range.first, g.range.count, mode);
}

void SetRangeKnobs() {
  NB_SetVar(1, g.range.first + 1);
  NB_SetVar(2, g.range.count);
}

// The word is "add" on entry and "remove" on leaving; sharing one function keeps the two sets of
// items equal.
void Subscriptions(const char* word) {
  Net_SendCommandF("%s " SW_SIDE_FLAGS "@Aspect", word);
  for (const char* side : kWidthSides) Net_SendCommandF("%s " SW_SIDE_FLAGS "@Width@%s", word, side);
}
void ReadWidths() {
  for (const char* side : kWidthSides) Net_SendCommandF("read " SW_SIDE_FLAGS "@Width@%s", side);
}

// Expects "pair,aspect": "5,16:9" goes to g.aspect[4]. Room for three fields lets a value with an
// extra comma be noticed and refused, as is a pair outside 1 to 300.
void OnAspectValue(const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* field[3] = {};
  if (Split_Commas(text, field, 3) != 2) return;
  int32_t pair = 0;
  if (!Num_Read("Side Flags pair", field[0], 1, kPairs, &pair)) return;
  SafeStrCopy(g.aspect[pair - 1], field[1], kAspectSize);
  List_Refresh(1);
  PostLampAndLock();
}

void OnWidthValue(int32_t side, const char* value) {
  char* end = nullptr;
  const double v = std::strtod(value, &end);
  // strtod leaves end at the start when it finds no number, and it accepts "inf" and "nan", which
  // must not reach a knob. Text after a number is ignored: "12.5x" counts as 12.5.
  if (end == value || !std::isfinite(v)) {
    Log(5, 10, "Side Flags width %s: [%s] is not a number", kWidthSides[side], value);
    return;
  }
  NB_SetVar(3 + side, v);
}

void OnValue(const char* path, const char* value) {
  if (Equals(path, SW_SIDE_FLAGS "@Aspect")) {
    OnAspectValue(value);
    return;
  }
  for (int32_t s = 0; s < 3; ++s) {
    char item[96];
    std::snprintf(item, sizeof item, SW_SIDE_FLAGS "@Width@%s", kWidthSides[s]);
    if (Equals(path, item)) OnWidthValue(s, value);
  }
}

// A touch moves the start and keeps the count: with a count of 3, row 9 asks for pairs 10 to 12.
void OnListTouch(intptr_t list, intptr_t row) {
  if (list != 1 || row < 0 || row >= kPairs) return;
  g.range.first = static_cast<int32_t>(row);
  SelectRange(0);
  NB_SetVar(1, g.range.first + 1);
  PostLampAndLock();
}

void OnRangeKnob(intptr_t knob, intptr_t value) {
  if ((knob != 1 && knob != 2) || value < 1 || value > kPairs) return;
  if (knob == 1) {
    g.range.first = static_cast<int32_t>(value) - 1;
    SelectRange(1);
  } else {
    g.range.count = static_cast<int32_t>(value);
    SelectRange(2);
    // The ALL mark is set from the count after SelectRange has limited it, and is on just when the
    // range covers all 300 pairs.
    List_SetAll(1, g.range.count == kPairs);
  }
  NB_SetVar(1, g.range.first + 1);
  PostLampAndLock();
}

void OnAllKey(intptr_t list) {
  if (list != 1) return;
  // With ALL on, the range is the full 300 pairs; with it off, one pair is left at the present
  // start, which after a full range is pair 1.
  if (List_IsAll(1)) {
    g.range = {0, kPairs};
  } else {
    g.range.count = 1;
  }
  SelectRange(1);
  SetRangeKnobs();
  PostLampAndLock();
}

// knob 3, 4 or 5: a width; diff: the value is a change.
void OnWidthKnob(intptr_t knob, intptr_t value, bool diff) {
  // value carries the address of a double, so 0 means there is nothing to read. A turn of -1.5 on
  // knob 4 sends "@Width@Right#diff-1.50" after the page path; an absolute 12 on knob 3 sends
  // "@Width@Left#12.00".
  if (knob < 3 || knob > 5 || !value) return;
  const char* side = kWidthSides[knob - 3];
  Net_SendCommandF("put " SW_SIDE_FLAGS "@Width@%s#%s%.2f", side, diff ? "diff" : "",
                   *reinterpret_cast<const double*>(value));
  // The read brings back the width now in force for OnWidthValue to put on the knob; after a diff
  // the page itself does not know the total.
  Net_SendCommandF("read " SW_SIDE_FLAGS "@Width@%s", side);
}

void OnButton(const char* path, const char* value) {
  if (!Equals(path, "LOCAL@" SW_SIDE_FLAGS "@Aspect")) return;
  // A command names one pair, so first = 4 and count = 3 send three, for pairs 5, 6 and 7.
  for (int32_t p = g.range.first; p < g.range.first + g.range.count; ++p)
    Net_SendCommandF("put " SW_SIDE_FLAGS "@Aspect#%d,%s", p + 1, value);
}

void OnKnobsCreated(intptr_t selected) {
  SetRangeKnobs();
  // Knobs 3 to 5 exist only in the table of button 49, so the widths are read just when that
  // button is selected.
  if (selected == 49) ReadWidths();
}

}  // namespace

int32_t SwitcherSideFlagsPage_Init(int32_t on) {
  if (!on) {
    Subscriptions("remove");
    return 0;
  }
  Subscriptions("add");
  for (int32_t p = 0; p < kPairs; ++p) {
    // Blanked so that an aspect from the last visit is not shown as current. OnAspectValue later
    // rewrites this same buffer and only refreshes the list, without setting the cell again.
    g.aspect[p][0] = '\0';
    List_SetCell(1, 0, p, NumString(p + 1));
    List_SetCell(1, 1, p, VideoName(p));
    List_SetCell(1, 2, p, g.aspect[p]);
  }
  SelectRange(1);
  List_SetAll(1, g.range.count == kPairs);
  NB_SetRange(1, 1, kPairs);
  NB_SetRange(2, 1, kPairs);
  SetRangeKnobs();
  if (BT_GetSelected() == 49) ReadWidths();
  PostLampAndLock();
  return 0;
}

int32_t SwitcherSideFlagsPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL: OnListTouch(a, b); break;
    case LMSG_LISTFLASH: OnAllKey(a); break;
    case LMSG_KNOBVAR: OnRangeKnob(a, b); break;
    case LMSG_KNOBFVAR: OnWidthKnob(a, b, false); break;
    case LMSG_KNOBDIFF: OnWidthKnob(a, b, true); break;
    case LMSG_KNOBCREATE: OnKnobsCreated(a); break;
    case LMSG_BTNSEL: OnButton(Text(a), Text(b)); break;
    // The Video column shows the source names: the page is built again.
    case LMSG_XPTSRCNAME:
    // g.range outlives the rebuild, so the same pairs are selected afterwards.
    case LMSG_XPTASSIGN: RequestedPageId = CurrentPageId; break;
    default: break;
  }
  return 0;
}

// ---- Switching Timing and 3D Config ---------------------------------------------------------------------

int32_t SwitcherSwitchingTimingPage_Init(int32_t on) {
  if (!on) return 0;
  if (EngSetup_PageLocked()) {
    SwButtons_Inhibit({17, 18, 19});
    return 0;
  }
  // A 720p or 1080PsF switcher cuts on field 1 only. A switcher with function 31 has its timing
  // fixed whatever its format, so Field 1 goes grey with the others there too.
  const DeviceRecord* swr = Device_ActiveSwr(0);
  // The two rules add up: a 720p switcher loses Any and Field 2, and function 31 then takes Field
  // 1 as well. Without an active switcher the format rule is skipped.
  if (swr && (swr->format == FORMAT_720P || swr->format == FORMAT_1080PSF)) SwButtons_Inhibit({17, 19});
  if (Swr_HasFunction31()) SwButtons_Inhibit({17, 18, 19});
  return 0;
}

int32_t SwitcherSwitchingTimingPage_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int32_t Switcher3dConfigPage_Init(int32_t on) {
  if (on && (EngSetup_PageLocked() || ThreeDMode != 1)) SwButtons_Inhibit({17, 19});
  return 0;
}

int32_t Switcher3dConfigPage_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
