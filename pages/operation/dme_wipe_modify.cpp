// The bank DME wipe Modify page: its buttons and Size knob, then the page code (pattern classes,
// channel set-up, position, size and crop on/off, Position Select lamps, channel select, 4:3 crop)
// and its knobs (position with the relative pair, size, crop, panel knobs and defaults).
#include "pages/operation/dme_wipe_modify.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"

// ---- Descriptors ------------------------------------------------------------------------------------------

namespace {

// The Position knobs follow the pattern (special knob 104 reads it from item 1).
constexpr int32_t kPositionKnobCode = 104;

enum ModifyButton : int32_t {
  kPosition = 17,
  kCenter = 18,
  kSize = 19,
  kCrop = 20,
  kCrop43 = 21,
  kRemoveFromBegin = 22,
  kTopLeft = 33,
  kTopRight = 34,
  kFirstCh = 35,
  kSecondCh = 36,
  kThirdCh = 37,
  kBottomLeft = 49,
  kBottomRight = 50,
};

}  // namespace

// The single knob has id 1, the number OnValue passes to NB_SetVar when a Size@Size value arrives.
const KnobRecord DmeModifySizeKnobs[] = {{1, "Size", ME_KNOB_F2, 0, 200, "LOCAL@Panel@Common@Knob0", 10},
                                         ME_KNOBS_END};

// The LOCAL paths are matched as text elsewhere: OnButton compares a touched path with them and
// the lamp constants post to them, so a path changed here has to change there too. Remove From
// Begin is a jump and has no branch in OnButton.
const ButtonRecord MeDmeWipeModifyButtons[] = {
    MeButton(kPosition, 17, BT_TOGGLE, "Position", "@Position",
             {{"LOCAL@Modify@Position@Position#*", "~2@Pattern Select@Pattern#"}}, KnobCode(kPositionKnobCode)),
    MeButton(kCenter, 18, BT_MOMENTARY, "Center", "@Position", {{"LOCAL@Modify@Position@Center#true"}}),
    MeButton(kSize, 19, BT_TOGGLE, "Size", "", {{"LOCAL@Modify@Size#*"}}, KnobTable(DmeModifySizeKnobs)),
    MeButton(kCrop, 20, BT_TOGGLE, "Crop", "Crop Mode", {{"LOCAL@Modify@Crop Mode@Crop#*"}}, KnobTable(DmeCropKnobs)),
    MeButton(kCrop43, 21, BT_MOMENTARY, "4:3 Crop", "Crop Mode", {{"LOCAL@Modify@Crop Mode@4:3 Crop#*"}}),
    MeButton(kRemoveFromBegin, 22, BT_JUMP, "Remove\nFrom\nBegin", "Crop Mode", {{"#+11650001"}}),
    MeButton(kFirstCh, 35, BT_TOGGLE, "1st Ch", "Ch Select", {{"LOCAL@Modify@Ch Select@1st Ch#*"}}),
    MeButton(kSecondCh, 36, BT_TOGGLE, "2nd Ch", "Ch Select", {{"LOCAL@Modify@Ch Select@2nd Ch#*"}}),
    MeButton(kThirdCh, 37, BT_TOGGLE, "3rd Ch", "Ch Select", {{"LOCAL@Modify@Ch Select@3rd Ch#*"}}),
    MeButton(kTopLeft, 33, BT_TOGGLE, "Top Left", "Position Select", {{"LOCAL@Modify@Position Select@Top Left#*"}}),
    MeButton(kTopRight, 34, BT_TOGGLE, "Top Right", "Position Select", {{"LOCAL@Modify@Position Select@Top Right#*"}}),
    MeButton(kBottomLeft, 49, BT_TOGGLE, "Bottom\nLeft", "Position Select",
             {{"LOCAL@Modify@Position Select@Bttm Left#*"}}),
    MeButton(kBottomRight, 50, BT_TOGGLE, "Bottom\nRight", "Position Select",
             {{"LOCAL@Modify@Position Select@Bttm Right#*"}}),
    ME_BUTTONS_END,
};

// ---- State ------------------------------------------------------------------------------------------------

namespace {

DmeWipeModifyStateRecord Initial() {
  DmeWipeModifyStateRecord s{};
  // Zeroed memory would read as bank 0, user 0 on every DME channel; the clear marks them free
  // with -1 instead.
  DmeChannels_Clear(&s.channels);
  // -1 means that no position has been seen yet, which makes the first "on" report in OnPositionOn
  // ask for the values.
  for (int32_t ch = 0; ch < DME_WIPE_CHANNELS; ++ch) s.h_pending[ch] = s.v_pending[ch] = -1;
  return s;
}

}  // namespace

// Create resets only part of this record. The channel count, the current channel, the in-use flags
// and the stored positions last from one visit of the page to the next; the first three are set
// again when OnPattern reaches its channel set-up.
DmeWipeModifyStateRecord DmeWipeModifyState = Initial();
int32_t VOnlyPosition = 0;

namespace {

DmeWipeModifyStateRecord& S = DmeWipeModifyState;
// Built on entry in MeDmeWipeModify_Create and needed again on leaving, when the items added under
// this prefix are removed under the same one.
char g_base[ME_PATH_SIZE];  // <bankName>@DME Wipe@Modify

constexpr int32_t kCompactModel = 256;
bool Compact() { return SystemType == kCompactModel; }
// swmenu4 hides the third channel on its split model as on the compact one.
bool HidesThirdChannel() { return Compact() || (build::FourMe && SystemType == ME_MODEL_SPLIT); }
// Greying or releasing a hidden button would show it again: a hidden 3rd Ch is left as it is.
void SetThirdCh(int32_t inhibit) {
  if (!HidesThirdChannel()) BT_SetInhibit(kThirdCh, inhibit);
}

// Flags beyond the pattern's channel count are ignored: with a count of 2, a set in_use[2] still
// gives false.
bool InUse(int32_t ch) { return ch >= 0 && ch < S.count && ch < DME_WIPE_CHANNELS && S.in_use[ch]; }
// The clamp keeps the channel loops inside the state arrays, which hold DME_WIPE_CHANNELS entries.
int32_t Channels() { return S.count < DME_WIPE_CHANNELS ? S.count : DME_WIPE_CHANNELS; }

// Built afresh for each crop call, so the shared crop functions work with the present count and
// flags.
DmeCropTarget CropTarget() { return {g_base, S.count, S.in_use, S.crop_on, S.crop}; }

// The index is the 0-based channel; OnButton passes it straight on to ChannelSelect.
const char* const kChannelLamps[3] = {"LOCAL@Modify@Ch Select@1st Ch", "LOCAL@Modify@Ch Select@2nd Ch",
                                      "LOCAL@Modify@Ch Select@3rd Ch"};
constexpr const char* kPositionLamp = "LOCAL@Modify@Position@Position";
constexpr const char* kSizeLamp = "LOCAL@Modify@Size";
constexpr const char* kCropLamp = "LOCAL@Modify@Crop Mode@Crop";
// The order has to stay that of the Corner values below and of the lit array in PositionSelect,
// because all three share one index.
const char* const kCornerLamps[4] = {"LOCAL@Modify@Position Select@Top Left", "LOCAL@Modify@Position Select@Top Right",
                                     "LOCAL@Modify@Position Select@Bttm Left",
                                     "LOCAL@Modify@Position Select@Bttm Right"};
enum Corner : int32_t { kCornerTopLeft = 0, kCornerTopRight, kCornerBottomLeft, kCornerBottomRight };

// Darkens the lamps without touching the corner flags of the channel. They may stay stale while
// the position is off, since PositionSelect then returns before reading them and the next "on"
// report works them out again.
void PostCornersOff() {
  for (const char* lamp : kCornerLamps) MeLocal_Post(lamp, "false");
}

// Governs only whether the corners can be touched; their lamps are posted separately.
void SetCorners(bool on) {
  BT_SetInhibit(kTopLeft, on ? 0 : 1);
  BT_SetInhibit(kTopRight, on ? 0 : 1);
  BT_SetInhibit(kBottomLeft, on ? 0 : 1);
  BT_SetInhibit(kBottomRight, on ? 0 : 1);
}

const char* Axis(bool v) { return v ? "V" : "H"; }

// The state is part of the format text, so a call with "Size", 2 and true sends "put
// <base>@Size@2#true". The channel number n counts from 1.
void PutOnOff(const char* item, int32_t n, bool on) {
  Net_SendCommandF(on ? "put %s@%s@%d#true" : "put %s@%s@%d#false", g_base, item, n);
}

// H and V of every channel of the pattern.
void PositionKnobItems(const char* word) {
  // What is sent depends on the channel count and on VOnlyPosition, so a removal matches its
  // addition only while both are unchanged. OnPattern therefore removes the knob items before it
  // sets either of them.
  for (int32_t n = 1; n <= Channels(); ++n) {
    if (!VOnlyPosition) Net_SendCommandF("%s %s@Position@Position@H@%d", word, g_base, n);
    Net_SendCommandF("%s %s@Position@Position@V@%d", word, g_base, n);
  }
}
void SizeKnobItem(const char* word) { Net_SendCommandF("%s %s@Size@Size@%d", word, g_base, S.current + 1); }
void CropKnobItems(const char* word) {
  for (const char* side : CropSideNames) Net_SendCommandF("%s %s@Crop Mode@Crop@%s@%d", word, g_base, side, S.current + 1);
}

void RelativeRule() {
  // The Relative knobs need a pair pattern with channels 1 and 2 both in use and both with their
  // position on; losing any one of these ends the mode.
  if (S.pair_pattern && InUse(0) && InUse(1) && S.position_on[0] && S.position_on[1]) {
    S.relative_active = 1;
    return;
  }
  // Without the pair the Relative knobs stop moving the channels as well as going blank.
  S.relative_active = 0;
  NB_ClearVar(4);
  NB_ClearVar(5);
}

// TogglePosition, OnPositionOn and SubscribeSelected all open the position knobs through here, so
// the added items, the position_knobs flag and the relative state are set together.
void AddPositionKnobs() {
  PositionKnobItems("add");
  S.position_knobs = 1;
  RelativeRule();
}

// Positive h is right and positive v is top. The comparisons include zero, so a channel on an axis
// lights both neighbours: h = -20, v = 10 lights Top Left only, h = 0, v = 10 lights both top
// corners, and h = 0, v = 0 lights all four.
void UpdatePositionLamps() {
  DmeModifyChannel& c = S.channel[S.current];
  c.top_left = c.h <= 0 && c.v >= 0;
  c.top_right = c.h >= 0 && c.v >= 0;
  c.bottom_left = c.h <= 0 && c.v <= 0;
  c.bottom_right = c.h >= 0 && c.v <= 0;
  MeLocal_Post(kCornerLamps[kCornerTopLeft], BoolString(c.top_left));
  MeLocal_Post(kCornerLamps[kCornerTopRight], BoolString(c.top_right));
  MeLocal_Post(kCornerLamps[kCornerBottomLeft], BoolString(c.bottom_left));
  MeLocal_Post(kCornerLamps[kCornerBottomRight], BoolString(c.bottom_right));
}

// Opens the knobs of whichever button is selected after the pattern or the channel has changed. It
// adds items without looking at the knob flags, so the caller must already have run
// MeDmeWipeModify_UnsubscribeKnobItems, as OnPattern and ChannelSelect do.
void SubscribeSelected() {
  switch (BT_GetSelected()) {
    case kPosition:
      for (int32_t ch = 0; ch < Channels(); ++ch) {
        if (!InUse(ch) || S.position_on[ch]) continue;
        PutOnOff("Position@Position", ch + 1, true);
        // Set ahead of the report because AddPositionKnobs applies RelativeRule right away, and
        // that rule needs both channels marked as on.
        S.position_on[ch] = 1;
      }
      AddPositionKnobs();
      break;
    case kSize:
      for (int32_t ch = 0; ch < Channels(); ++ch)
        if (InUse(ch) && !S.size_on[ch]) PutOnOff("Size", ch + 1, true);
      // The switch-on goes to every channel in use, but the knob follows the value of the current
      // channel only.
      SizeKnobItem("add");
      S.size_knobs = 1;
      break;
    case kCrop:
      for (int32_t ch = 0; ch < Channels(); ++ch)
        if (InUse(ch) && !S.crop_on[ch]) PutOnOff("Crop Mode@Crop", ch + 1, true);
      CropKnobItems("add");
      S.crop_knobs = 1;
      break;
    default: break;
  }
}

void UpdateCrop43() {
  if (DmeWipe_PageLocked()) return;
  // swmenu4 keeps the button inhibited for the patterns that take no crop.
  if (build::FourMe && DmeWipe_IsMosaic(DmeWipe_Fold(S.pattern))) {
    BT_SetInhibit(kCrop43, 1);
    return;
  }
  BankIndex bank;
  // Without a bank for the page the button keeps the state it has.
  if (!MePage_BankIndex(&bank)) return;
  DmeCrop43Input in{};
  in.bank = static_cast<int32_t>(bank);
  // Category 2 is the side whose bank name carries " SUB"; the user picks which DME channels of
  // the bank are looked up.
  in.user = PageId_Category(0) == 2 ? DME_USER_SUB_WIPE : DME_USER_MAIN_WIPE;
  in.count = S.count;
  in.pattern = S.pattern;
  in.current = S.current;
  in.channels = &S.channels;
  // possible43 is kept between calls: the update writes only the entries it can work out and
  // leaves the others as they were.
  DmeCrop43_Update(in, S.possible43, kCrop43);
}

// Covers the two id runs, then the buttons outside them. Lamps and knob items are left alone, so a
// caller that closes the page for use removes the knob items itself, as OnSubEnable does.
void InhibitAll() {
  for (int32_t id = kPosition; id <= kRemoveFromBegin; ++id) BT_SetInhibit(id, 1);
  for (int32_t id = kTopLeft; id <= kSecondCh; ++id) BT_SetInhibit(id, 1);
  BT_SetInhibit(kBottomLeft, 1);
  BT_SetInhibit(kBottomRight, 1);
  if (!Compact()) SetThirdCh(1);
}

// ---- Pattern ----

enum class PatternClass { A, B, C, D, E, F };

// Takes the folded number; the first match wins. A and D have position and crop, D in V only; B
// and E have position, size and crop; C has none of them; F, the remainder, has crop alone. So
// 2652 is B, 2803 is D and 2950 is E.
PatternClass ClassOf(int32_t p) {
  if (p == 1031 || p == 1381 || p == 1391 || p == 1393 || p == 1394 || p == 1396) return PatternClass::A;
  if ((p >= 1201 && p <= 1208) || (p >= 1221 && p <= 1224) || p == 1251 || p == 2651 || p == 2652 ||
      (p >= 2851 && p <= 2854) || (p >= 2861 && p <= 2864))
    return PatternClass::B;
  if (DmeWipe_IsMosaic(p)) return PatternClass::C;
  if ((p >= 2801 && p <= 2804) || (p >= 2811 && p <= 2814)) return PatternClass::D;
  if ((p >= 1901 && p <= 1999) || (p >= 2901 && p <= 2999) || (p >= 3901 && p <= 3999)) return PatternClass::E;
  return PatternClass::F;
}

// Reads channel_select_locked, so OnPattern has to settle that flag before calling here.
void SetChannelButtons(int32_t first, int32_t last) {
  for (int32_t id = first; id <= last; ++id) BT_SetInhibit(id, S.channel_select_locked ? 1 : 0);
}

void OnPattern(const char* value) {
  // The pattern value also reaches the Position button's own condition, which would release it:
  // a locked page keeps its buttons inhibited.
  if (DmeWipe_PageLocked()) {
    InhibitAll();
    return;
  }
  // Has to come before VOnlyPosition, the count and the current channel change, because the
  // removals are named from their old values.
  MeDmeWipeModify_UnsubscribeKnobItems();
  VOnlyPosition = 0;
  S.channel_select_locked = 0;
  // The number is kept as received, since DmeCrop43_Update tests it for values above 7000; only
  // the class tests below use the folded number.
  S.pattern = std::atoi(value);
  const int32_t p = DmeWipe_Fold(S.pattern);
  const PatternClass cls = ClassOf(p);
  // Both start inhibited and are released later: Center by an "on" report for the current channel,
  // 4:3 Crop by UpdateCrop43 at the end of the set-up.
  BT_SetInhibit(kCenter, 1);
  BT_SetInhibit(kCrop43, 1);
  switch (cls) {
    case PatternClass::A:
    case PatternClass::D:
      BT_SetInhibit(kPosition, 0);
      BT_SetInhibit(kSize, 1);
      BT_SetInhibit(kCrop, 0);
      BT_SetInhibit(kRemoveFromBegin, 0);
      SetCorners(true);
      S.position_items = 1;
      S.size_items = 0;
      MeLocal_Post(kSizeLamp, "false");
      // The two classes differ in this only: class D moves vertically, so H is neither added nor
      // read, and its channels cannot be selected one by one.
      if (cls == PatternClass::D) {
        VOnlyPosition = 1;
        S.channel_select_locked = 1;
      }
      break;
    case PatternClass::B:
    case PatternClass::E:
      BT_SetInhibit(kPosition, 0);
      BT_SetInhibit(kSize, 0);
      BT_SetInhibit(kCrop, 0);
      BT_SetInhibit(kRemoveFromBegin, 0);
      SetCorners(true);
      S.position_items = 1;
      S.size_items = 1;
      break;
    case PatternClass::C:
      for (int32_t id = kPosition; id <= kRemoveFromBegin; ++id) BT_SetInhibit(id, 1);
      SetCorners(false);
      S.position_items = 0;
      S.size_items = 0;
      BT_SetInhibit(kFirstCh, 1);
      BT_SetInhibit(kSecondCh, 1);
      if (!Compact()) SetThirdCh(1);
      MeLocal_Post(kPositionLamp, "false");
      MeLocal_Post(kSizeLamp, "false");
      MeLocal_Post(kCropLamp, "false");
      for (const char* lamp : kChannelLamps) MeLocal_Post(lamp, "false");
      PostCornersOff();
      // The mosaic class ends here: no item is added or read, and the count, the in-use flags and
      // the current channel keep their previous values.
      return;
    case PatternClass::F:
      BT_SetInhibit(kPosition, 1);
      BT_SetInhibit(kSize, 1);
      BT_SetInhibit(kCrop, 0);
      BT_SetInhibit(kRemoveFromBegin, 0);
      SetCorners(false);
      S.position_items = 0;
      S.size_items = 0;
      MeLocal_Post(kPositionLamp, "false");
      MeLocal_Post(kSizeLamp, "false");
      PostCornersOff();
      if (p >= 2701 && p <= 2750) S.channel_select_locked = 1;
      break;
  }
  // The conditional binds more loosely than ||, so the whole chain is its condition: 2651, 2652
  // and 2901..2999 give 1, any other number 0.
  S.pair_pattern = p == 2651 || p == 2652 || (p >= 2901 && p <= 2999) ? 1 : 0;
  if (p == 3601) S.channel_select_locked = 1;

  // Counts from the received text, not from the folded number: "2651" gives 2 by its first digit.
  const int32_t count = DmeWipe_ChannelCount(value);
  if (count == 1) {
    // The button is released, but a touch changes nothing: ChannelSelect returns when the pattern
    // has a single channel.
    BT_SetInhibit(kFirstCh, 0);
    BT_SetInhibit(kSecondCh, 1);
  } else if (count == 2) {
    SetChannelButtons(kFirstCh, kSecondCh);
  } else if (count == 3) {
    if (Compact()) return;
    SetChannelButtons(kFirstCh, kSecondCh);
    SetThirdCh(S.channel_select_locked ? 1 : 0);
  } else {
    return;
  }
  // A new pattern starts with all its channels selected; these lamps and the in_use flags set
  // below have to agree.
  MeLocal_Post(kChannelLamps[0], "true");
  MeLocal_Post(kChannelLamps[1], BoolString(count >= 2));
  if (count == 3) {
    MeLocal_Post(kChannelLamps[2], "true");
  } else if (!Compact()) {
    SetThirdCh(1);
    MeLocal_Post(kChannelLamps[2], "false");
  }
  S.count = count;
  for (int32_t ch = 0; ch < DME_WIPE_CHANNELS; ++ch) S.in_use[ch] = ch < count ? 1 : 0;
  S.current = 0;

  // The added on/off items report to OnPositionOn, OnSizeOn and OnCropOn, while the H and V reads
  // are answered through OnPositionValue.
  for (int32_t n = 1; n <= S.count; ++n) {
    if (S.position_items) {
      Net_SendCommandF("add %s@Position@Position@%d", g_base, n);
      if (!VOnlyPosition) Net_SendCommandF("read %s@Position@Position@H@%d", g_base, n);
      Net_SendCommandF("read %s@Position@Position@V@%d", g_base, n);
    }
    if (S.size_items) Net_SendCommandF("add %s@Size@%d", g_base, n);
    Net_SendCommandF("add %s@Crop Mode@Crop@%d", g_base, n);
  }
  // Makes the first H and the first V value after this point trigger one read per channel instead
  // of being stored.
  S.h_reread = S.v_reread = 1;
  // Needs the new count, current channel and in-use flags, so it comes after all of them are set.
  SubscribeSelected();
  UpdateCrop43();
}

// ---- On/off and value reports ----

void OnPositionOn(const char* path, const char* value) {
  if (DmeWipe_PageLocked()) return;
  // The prefix has three parts, so <base>@Position@Position@2 has six and yields channel 2. Size
  // on/off paths have five parts and H or V values seven.
  const int32_t n = DmeWipe_PathChannel(path, 6);
  if (n < 0) return;
  const int32_t ch = n - 1;
  const bool on = MeValue_True(value);
  if (on) {
    S.position_on[ch] = 1;
    if (VOnlyPosition) {
      // The value is asked for only when none has been seen; a later "on" report relies on the one
      // already held. With a vertical-only pattern no H value will come, so h_pending goes to 0 at
      // once.
      if (S.v_pending[ch] < 0) Net_SendCommandF("read %s@Position@Position@V@%d", g_base, n);
      S.h_pending[ch] = 0;
      S.v_pending[ch] = 1;
    } else {
      if (S.h_pending[ch] < 0 && S.v_pending[ch] < 0) {
        Net_SendCommandF("read %s@Position@Position@H@%d", g_base, n);
        Net_SendCommandF("read %s@Position@Position@V@%d", g_base, n);
      }
      // 1 makes the next value redraw the corner lamps even if it equals the stored one.
      S.h_pending[ch] = S.v_pending[ch] = 1;
    }
  } else {
    S.position_on[ch] = 0;
    S.h_pending[ch] = S.v_pending[ch] = 0;
  }
  // The button lamp, Center, the knobs and the corners show the current channel; for another
  // channel only the flags above change.
  if (ch == S.current) {
    MeLocal_Post(kPositionLamp, value);
    if (on) {
      BT_SetInhibit(kCenter, 0);
      // Position may be switched on without a touch here. If its button is the selected one, the
      // knobs open to match.
      if (!S.position_knobs && BT_GetSelected() == kPosition) AddPositionKnobs();
      UpdatePositionLamps();
    } else {
      BT_SetInhibit(kCenter, 1);
      if (S.position_knobs) {
        MeDmeWipeModify_UnsubscribeKnobItems();
        S.relative_active = 0;
      }
      PostCornersOff();
    }
  }
  // Runs for a report on any channel, because the pair depends on channels 1 and 2 whichever of
  // them is current.
  if (S.position_knobs) RelativeRule();
}

// Records the state for every channel but lets only the current one drive the lamp and the knob.
// Switching off closes the knob items; switching on opens them when Size is the selected button.
void OnSizeOn(const char* path, const char* value) {
  const int32_t n = DmeWipe_PathChannel(path, 5);
  if (n < 0) return;
  const bool on = MeValue_True(value);
  S.size_on[n - 1] = on ? 1 : 0;
  if (n - 1 != S.current) return;
  MeLocal_Post(kSizeLamp, value);
  if (!on && S.size_knobs) MeDmeWipeModify_UnsubscribeKnobItems();
  if (on && !S.size_knobs && BT_GetSelected() == kSize) {
    SizeKnobItem("add");
    S.size_knobs = 1;
  }
}

// Follows the same course as OnSizeOn. The path is one part longer because "Crop Mode@Crop" counts
// as two.
void OnCropOn(const char* path, const char* value) {
  const int32_t n = DmeWipe_PathChannel(path, 6);
  if (n < 0) return;
  const bool on = MeValue_True(value);
  S.crop_on[n - 1] = on ? 1 : 0;
  if (n - 1 != S.current) return;
  MeLocal_Post(kCropLamp, value);
  if (!on && S.crop_knobs) MeDmeWipeModify_UnsubscribeKnobItems();
  if (on && !S.crop_knobs && BT_GetSelected() == kCrop) {
    CropKnobItems("add");
    S.crop_knobs = 1;
  }
}

void OnPositionValue(const char* path, const char* value, bool v_axis) {
  const int32_t n = DmeWipe_PathChannel(path, 7);
  if (n < 0) return;
  if (!v_axis && VOnlyPosition) return;
  // A reference, so that clearing it below clears the flag of this axis in the state.
  int32_t& reread = v_axis ? S.v_reread : S.h_reread;
  if (reread) {
    // The first value after a pattern change only asks for every channel's value.
    for (int32_t m = 1; m <= Channels(); ++m) Net_SendCommandF("read %s@Position@Position@%s@%d", g_base, Axis(v_axis), m);
    reread = 0;
    return;
  }
  auto coord = [v_axis](int32_t ch) -> double& { return v_axis ? S.channel[ch].v : S.channel[ch].h; };
  // Taken before the new value is stored: when the report is for the current channel, the store
  // overwrites it and the comparison below would find no change.
  const double kept = coord(S.current);
  const double v = std::atof(value);
  coord(n - 1) = v;
  const int32_t relative_knob = v_axis ? 5 : 4;
  // The Relative knob shows channel 2 minus channel 1: -20 and 20 give 40. KnobRelative puts
  // channel 1 first, so the knob is normally set on the report of channel 2 only, not on the
  // half-finished move; a report for another channel sets it only when the two have met.
  if (S.relative_active) {
    const double difference = coord(1) - coord(0);
    if (n == 2) NB_SetVar(relative_knob, difference);
    else if (difference == 0) NB_SetVar(relative_knob, 0);
  }
  if (n - 1 != S.current) return;
  if (S.position_knobs) NB_SetVar(v_axis ? 2 : 1, v);
  int32_t& pending = v_axis ? S.v_pending[n - 1] : S.h_pending[n - 1];
  // A repeated value needs no redraw, unless pending is 1 (refresh asked for) or -1 (nothing seen
  // yet).
  if (pending == 0 && v == kept) return;
  pending = 0;
  UpdatePositionLamps();
}

// Concerns the sub side alone. When enabled, the answer to the pattern read rebuilds the page
// through OnPattern; when disabled, the knob items go and every button is inhibited.
void OnSubEnable(const char* value) {
  if (PageId_Category(0) != 2) return;
  if (MeValue_True(value)) {
    Net_SendCommandF("read %s@DME Wipe@Pattern Select@Pattern", S.bankName);
    return;
  }
  MeDmeWipeModify_UnsubscribeKnobItems();
  InhibitAll();
}

// ---- Touches ----

// Puts the parameter on to every channel in use; only to those that are off when the current
// channel's is already on.
void SwitchOn(const char* item, const int32_t* flags) {
  // With flags {1, 0} and channel 1 current, only channel 2 gets a put. If channel 2 is current,
  // both get one, although channel 1 is already on.
  const bool current_on = flags[S.current] != 0;
  for (int32_t ch = 0; ch < Channels(); ++ch)
    if (InUse(ch) && !(current_on && flags[ch])) PutOnOff(item, ch + 1, true);
}

// The open knobs decide, not the on/off state: a touch while position is on but its knobs are
// closed opens the knobs, and only a touch with them open switches the position off.
void TogglePosition() {
  if (S.position_knobs) {
    for (int32_t ch = 0; ch < Channels(); ++ch)
      if (InUse(ch)) PutOnOff("Position@Position", ch + 1, false);
    PositionKnobItems("remove");
    S.position_knobs = 0;
    S.relative_active = 0;
    return;
  }
  // Size or crop items still added from an earlier selection are removed before the position items
  // go in.
  MeDmeWipeModify_UnsubscribeKnobItems();
  SwitchOn("Position@Position", S.position_on);
  AddPositionKnobs();
}

// The same rule as TogglePosition: open knobs mean off, closed knobs mean on and open.
void ToggleSize() {
  if (S.size_knobs) {
    for (int32_t ch = 0; ch < Channels(); ++ch)
      if (InUse(ch)) PutOnOff("Size", ch + 1, false);
    SizeKnobItem("remove");
    S.size_knobs = 0;
    return;
  }
  MeDmeWipeModify_UnsubscribeKnobItems();
  SwitchOn("Size", S.size_on);
  SizeKnobItem("add");
  S.size_knobs = 1;
}

// Switching off reaches every channel in use, while the items removed are those of the current
// channel, the only ones that were added.
void ToggleCrop() {
  if (S.crop_knobs) {
    for (int32_t ch = 0; ch < Channels(); ++ch)
      if (InUse(ch)) PutOnOff("Crop Mode@Crop", ch + 1, false);
    CropKnobItems("remove");
    S.crop_knobs = 0;
    return;
  }
  MeDmeWipeModify_UnsubscribeKnobItems();
  SwitchOn("Crop Mode@Crop", S.crop_on);
  CropKnobItems("add");
  S.crop_knobs = 1;
}

void Center() {
  for (int32_t ch = 0; ch < Channels(); ++ch) {
    if (!InUse(ch) || !S.position_on[ch]) continue;
    Net_SendCommandF("put %s@Position@Center@%d#true", g_base, ch + 1);
    // With the knobs open the H and V items are added and their reports bring the new values;
    // otherwise the stored position is set here so that the lamps can follow.
    if (!S.position_knobs) S.channel[ch].h = S.channel[ch].v = 0;
  }
  if (!S.position_knobs) UpdatePositionLamps();
}

// Moves the current channel to a corner by mirroring it, never by a fixed distance. From h = 30, v
// = -10 a touch on Top Left sends H -30.00 and V 10.00. An axis already on the wanted side, or at
// zero, is not sent.
void PositionSelect(int32_t corner) {
  DmeModifyChannel& c = S.channel[S.current];
  if (!S.position_on[S.current]) return;
  const int32_t lit[4] = {c.top_left, c.top_right, c.bottom_left, c.bottom_right};
  // At h = 0, v = 0 all four corners are lit, so no corner touch sends anything from the centre.
  if (lit[corner]) return;
  const bool left = corner == kCornerTopLeft || corner == kCornerBottomLeft;
  const bool top = corner == kCornerTopLeft || corner == kCornerTopRight;
  const int32_t n = S.current + 1;
  bool moved = false;
  if (left ? c.h > 0 : c.h < 0) {
    Net_SendCommandF("put %s@Position@Position@H@%d#%s", g_base, n, DmeWipe_Number(-c.h).text);
    // Without open knobs the mirrored value is stored at once, so its report would look like no
    // change; the flag makes that report redraw the lamps all the same.
    S.h_pending[S.current] = 1;
    if (!S.position_knobs) c.h = -c.h;
    moved = true;
  }
  if (top ? c.v < 0 : c.v > 0) {
    Net_SendCommandF("put %s@Position@Position@V@%d#%s", g_base, n, DmeWipe_Number(-c.v).text);
    S.v_pending[S.current] = 1;
    if (!S.position_knobs) c.v = -c.v;
    moved = true;
  }
  if (moved && !S.position_knobs) UpdatePositionLamps();
}

// Toggles channel k (0-based) and keeps two rules: at least one channel stays in use, and the
// current channel is the lowest one in use.
void ChannelSelect(int32_t k) {
  if (S.count <= 1) return;
  // Comes before S.current can change, since the size and crop removals are named from it.
  MeDmeWipeModify_UnsubscribeKnobItems();
  if (S.in_use[k]) {
    bool other = false;
    for (int32_t ch = 0; ch < 3; ++ch) other = other || (ch != k && S.in_use[ch]);
    if (!other) {
      // One channel always stays in use.
      const int32_t fallback = k == 0 ? 1 : 0;
      S.in_use[fallback] = 1;
      MeLocal_Post(kChannelLamps[fallback], "true");
    }
    S.in_use[k] = 0;
    MeLocal_Post(kChannelLamps[k], "false");
    for (int32_t ch = 0; ch < 3; ++ch) {
      if (!S.in_use[ch]) continue;
      S.current = ch;
      break;
    }
  } else {
    S.in_use[k] = 1;
    MeLocal_Post(kChannelLamps[k], "true");
    // The current channel moves only when the added one is lower than it. The third never is,
    // because some lower channel is in use whenever it is added.
    if (k == 0 || (k == 1 && !S.in_use[0])) S.current = k;
  }
  const int32_t n = S.current + 1;
  if (S.position_items) Net_SendCommandF("add %s@Position@Position@%d", g_base, n);
  if (S.size_items) Net_SendCommandF("add %s@Size@%d", g_base, n);
  Net_SendCommandF("add %s@Crop Mode@Crop@%d", g_base, n);
  // Redraws from the position stored for the new current channel, without waiting for a report.
  if (S.position_items && S.position_on[S.current]) UpdatePositionLamps();
  SubscribeSelected();
  UpdateCrop43();
}

// The touched path alone tells the button. A path that matches nothing, such as that of a jump,
// falls through both loops without effect.
void OnButton(intptr_t a) {
  if (MePath_Is(a, "LOCAL@Modify@Position@Position")) TogglePosition();
  else if (MePath_Is(a, "LOCAL@Modify@Position@Center")) Center();
  else if (MePath_Is(a, "LOCAL@Modify@Size")) ToggleSize();
  else if (MePath_Is(a, "LOCAL@Modify@Crop Mode@Crop")) ToggleCrop();
  else if (MePath_Is(a, "LOCAL@Modify@Crop Mode@4:3 Crop")) {
    for (int32_t ch = 0; ch < Channels(); ++ch)
      if (InUse(ch)) Net_SendCommandF("put %s@Crop Mode@4:3 Crop@%d#true", g_base, ch + 1);
  } else {
    for (int32_t k = 0; k < 3; ++k)
      if (MePath_Is(a, kChannelLamps[k])) ChannelSelect(k);
    for (int32_t corner = 0; corner < 4; ++corner)
      if (MePath_Is(a, kCornerLamps[corner])) PositionSelect(corner);
  }
}

// ---- Knobs ----

bool IsHKnob(int32_t id) { return id == 1 || id == 4; }

void PutPosition(int32_t n, bool v_axis, double value) {
  // The number object is a temporary that lives until the whole call has ended, so handing over
  // its text is valid here; keeping that pointer for later would not be.
  Net_SendCommandF("put %s@Position@Position@%s@%d#%s", g_base, Axis(v_axis), n, DmeWipe_Number(value).text);
}
// "#diff" adds to the present value instead of replacing it: a step of -8 is sent as "#diff-8.00".
void PutPositionDiff(int32_t n, bool v_axis, double step) {
  Net_SendCommandF("put %s@Position@Position@%s@%d#diff%s", g_base, Axis(v_axis), n, DmeWipe_Number(step).text);
}

// Every channel in use gets the same absolute value, so channels that were apart come together on
// that axis.
void KnobPosition(int32_t id, double v) {
  for (int32_t ch = 0; ch < Channels(); ++ch)
    if (InUse(ch)) PutPosition(ch + 1, !IsHKnob(id), v);
}

// Sets the pair symmetrically around zero, so that channel 2 minus channel 1 equals the knob
// value: 30 puts channel 1 at -15 and channel 2 at 15, and -30 swaps the two.
void KnobRelative(int32_t id, double v) {
  if (!S.relative_active) {
    NB_ClearVar(id);
    return;
  }
  const double half = std::fabs(v / 2);
  PutPosition(1, !IsHKnob(id), v < 0 ? half : -half);
  PutPosition(2, !IsHKnob(id), v < 0 ? -half : half);
}

void OnKnobValue(int32_t id, double v) {
  switch (BT_GetSelected()) {
    case kPosition:
      if (id == 1 || id == 2) KnobPosition(id, v);
      else if (id == 4 || id == 5) KnobRelative(id, v);
      break;
    case kSize:
      // Goes to every channel in use whatever its size_on flag says; the default and panel-knob
      // paths also require that flag.
      for (int32_t ch = 0; ch < Channels(); ++ch)
        if (InUse(ch)) Net_SendCommandF("put %s@Size@Size@%d#%s", g_base, ch + 1, DmeWipe_Number(v).text);
      break;
    case kCrop: DmeCrop_KnobValue(CropTarget(), id, v); break;
    default: break;
  }
}

void OnKnobDefault(int32_t id) {
  switch (BT_GetSelected()) {
    case kPosition:
      if (id == 1 || id == 2) {
        for (int32_t ch = 0; ch < Channels(); ++ch)
          if (InUse(ch) && S.position_on[ch])
            Net_SendCommandF("default %s@Position@Position@%s@%d", g_base, Axis(!IsHKnob(id)), ch + 1);
      } else if ((id == 4 || id == 5) && S.relative_active) {
        // The pair is channels 1 and 2 by definition, so they are named directly; relative_active
        // already guarantees that both are in use and on.
        Net_SendCommandF("default %s@Position@Position@%s@1", g_base, Axis(!IsHKnob(id)));
        Net_SendCommandF("default %s@Position@Position@%s@2", g_base, Axis(!IsHKnob(id)));
      }
      break;
    case kSize:
      for (int32_t ch = 0; ch < Channels(); ++ch)
        if (InUse(ch) && S.size_on[ch]) Net_SendCommandF("default %s@Size@Size@%d", g_base, ch + 1);
      break;
    case kCrop:
      // The callee checks range, use and crop state for each channel. It counts knobs from 0,
      // hence id - 1: knob 0x11 arrives as 16 and means Top.
      for (int32_t ch = 0; ch < S.count; ++ch)
        DmeCrop_DefaultByKnob("default %s@DME Wipe@Modify@Crop Mode@Crop@%s@%d", S.bankName, id - 1, S.in_use,
                              S.crop_on, ch, S.count);
      break;
    default: break;
  }
}

// Panel knobs count from 0, one below the ids on the page: 0 and 1 are H and V, 3 and 4 the
// Relative pair.
void OnPanelKnob(const char* path, const char* value) {
  const int32_t knob = DmeWipe_PanelKnob(path);
  int32_t clicks = 0;
  if (!DmeWipe_PanelClicks(value, &clicks)) return;
  const double d = DmeWipe_PanelStep(clicks);
  switch (BT_GetSelected()) {
    case kPosition:
      if (knob == 0 || knob == 1) {
        const bool v_axis = knob == 1;
        for (int32_t ch = 0; ch < Channels(); ++ch)
          if (InUse(ch) && S.position_on[ch]) PutPositionDiff(ch + 1, v_axis, d);
        // Both channels are read back so that the Relative knob is worked out again from fresh
        // values.
        if (S.relative_active) {
          Net_SendCommandF("read %s@Position@Position@%s@1", g_base, Axis(v_axis));
          Net_SendCommandF("read %s@Position@Position@%s@2", g_base, Axis(v_axis));
        }
      } else if ((knob == 3 || knob == 4) && S.relative_active) {
        const bool v_axis = knob == 4;
        // The pair moves in opposite directions by the same step. Two clicks give a step of 32, so
        // channel 1 gets -32, channel 2 gets +32 and their difference grows by 64.
        const double m = std::fabs(d);
        PutPositionDiff(1, v_axis, clicks < 0 ? m : -m);
        PutPositionDiff(2, v_axis, clicks < 0 ? -m : m);
      }
      break;
    case kSize:
      for (int32_t ch = 0; ch < Channels(); ++ch)
        if (InUse(ch) && S.size_on[ch])
          Net_SendCommandF("put %s@Size@Size@%d#diff%s", g_base, ch + 1, DmeWipe_Number(d).text);
      break;
    // The crop knobs have two pages on the same panel knobs, so the page shown decides what a turn
    // means.
    case kCrop: DmeCrop_Panel(CropTarget(), knob, clicks, NB_GetPage()); break;
    default: break;
  }
}

// ---- Values ----

void OnValue(const char* path, const char* value) {
  if (MeAspect_RebuildIfChanged(&S.aspect)) return;
  // Tested before the LOCAL filter below, because the panel knob paths begin with LOCAL and would
  // be dropped by it.
  if (std::strstr(path, "Panel@Common@Knob")) {
    OnPanelKnob(path, value);
    return;
  }
  // The page's own lamps use LOCAL paths, and "LOCAL@Modify@Size" for one would otherwise be taken
  // for a size report.
  if (std::strstr(path, "LOCAL")) return;
  // The tests match parts of the path, so the longer text has to come first: "Position@H" before
  // "Position", "Size@Size" before "Size", the crop sides before "Crop Mode@Crop".
  if (std::strstr(path, "Position@H")) {
    OnPositionValue(path, value, false);
  } else if (std::strstr(path, "Position@V")) {
    OnPositionValue(path, value, true);
  } else if (std::strstr(path, "Position")) {
    OnPositionOn(path, value);
  } else if (std::strstr(path, "Size@Size")) {
    if (S.size_knobs) NB_SetVar(1, std::atof(value));
  } else if (std::strstr(path, "Size")) {
    OnSizeOn(path, value);
  } else if (const int32_t side = DmeCrop_SideOfPath(path); side >= 0) {
    if (S.crop_knobs) DmeCrop_ShowSide(side, std::atof(value));
    // Stored even while the knobs are closed, since DmeCrop_Panel compares the opposite sides from
    // these values.
    S.crop[side] = DmeCrop_SideValue(value);
  } else if (std::strstr(path, "Crop Mode@Crop")) {
    OnCropOn(path, value);
  } else if (std::strstr(path, "Pattern")) {
    OnPattern(value);
  } else if (std::strstr(path, "DME Wipe Sub Enable")) {
    OnSubEnable(value);
  } else if (std::strstr(path, "DME Aspect")) {
    DmeAspect_Parse(&S.channels, value);
  } else if (std::strstr(path, "DME Status")) {
    DmeStatus_Parse(&S.channels, value);
    UpdateCrop43();
  }
}

}  // namespace

// The flags decide what is sent, so a second call sends nothing. The count, the current channel
// and VOnlyPosition must still be those the items were added with.
void MeDmeWipeModify_UnsubscribeKnobItems() {
  if (S.position_knobs) PositionKnobItems("remove");
  if (S.size_knobs) SizeKnobItem("remove");
  if (S.crop_knobs) CropKnobItems("remove");
  S.position_knobs = S.size_knobs = S.crop_knobs = 0;
}

int32_t MeDmeWipeModify_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(reinterpret_cast<const char*>(a), MeText(b));
      break;
    case LMSG_BTNSEL: OnButton(a); break;
    case LMSG_KNOBFVAR:
      if (c != 0) OnKnobValue(static_cast<int32_t>(a), DmeKnob_Value(b));
      break;
    case LMSG_KNOBVAR: {
      double v;
      // v is set only when DmeKnob_ExactVar returns true, so the order of the two conditions and
      // the call matters.
      if (BT_GetSelected() == kCrop && DmeKnob_ExactVar(b, c, &v)) DmeCrop_Absolute(CropTarget(), static_cast<int32_t>(a), v);
      break;
    }
    case LMSG_KNOBDEFAULT: OnKnobDefault(static_cast<int32_t>(a)); break;
    case LMSG_DMEREFCHANGE: RequestedPageId = CurrentPageId; break;
    default: break;
  }
  return 0;
}

// Returns 1 after leaving and 0 after entering. Leaving takes back the items of every channel
// according to position_items and size_items, then the knob items.
int32_t MeDmeWipeModify_Create(int32_t on) {
  if (!on) {
    Net_SendCommandF("remove %s@DME Wipe@Pattern Select@Pattern", S.bankName);
    Net_SendCommand("remove M/E-1@Key1@Processed Key@DME Status");
    for (int32_t n = 1; n <= Channels(); ++n) {
      if (S.position_items) Net_SendCommandF("remove %s@Position@Position@%d", g_base, n);
      if (S.size_items) Net_SendCommandF("remove %s@Size@%d", g_base, n);
      Net_SendCommandF("remove %s@Crop Mode@Crop@%d", g_base, n);
    }
    MeDmeWipeModify_UnsubscribeKnobItems();
    return 1;
  }
  // The bank name comes first: the prefix and the pattern item below are built from it.
  DmeWipe_BankName(S.bankName, sizeof S.bankName);
  std::snprintf(g_base, sizeof g_base, "%s@DME Wipe@Modify", S.bankName);
  if (DmeWipe_PageLocked()) InhibitAll();
  Net_SendCommand("read Engineering Setup@System@Format@DME Aspect");
  Net_SendCommand("add M/E-1@Key1@Processed Key@DME Status");
  Net_SendCommandF("add %s@DME Wipe@Pattern Select@Pattern", S.bankName);
  for (int32_t ch = 0; ch < DME_WIPE_CHANNELS; ++ch) {
    // Forgets the earlier visit, so that the first "on" report reads the position again.
    S.h_pending[ch] = S.v_pending[ch] = -1;
    S.possible43[ch] = 0;
  }
  // Nothing is known of the pattern yet. Until it arrives through OnPattern these stay 0, and
  // leaving early then removes no position or size items.
  S.position_items = S.size_items = S.pair_pattern = S.relative_active = 0;
  MeAspect_Take(&S.aspect);
  if (HidesThirdChannel()) BT_SetHidden(kThirdCh, 1);
  return 0;
}

const PageProcPair MeDmeWipeModifyPair = {MeDmeWipeModify_Proc, MeDmeWipeModify_Create};
