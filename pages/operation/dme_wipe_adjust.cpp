// The key DME wipe pages: DME Wipe Adjust (channels, crop, 4:3 crop, edge) and Remove From Begin (how
// the crop comes in and is released), their button tables and page code.
#include "pages/operation/dme_wipe_adjust.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/operation/me_family.h"

// ---- Descriptors ------------------------------------------------------------------------------------------

namespace {

// Runs two pages that set a key's DME wipe on all its channels at once. Opening a page builds the
// item paths from the page title and subscribes to the pattern; the pattern's value gives the
// channel count, and with it the per-channel items to subscribe. Values that arrive update
// KeyDmeWipeState, which both pages share, and the buttons through LOCAL items; touches and knobs
// go out as "put" commands, one per channel in use. TakePrefix has to run before a command is
// formed, and items are removed with the same base and count they were added with.
constexpr KnobRecord kPositionKnobs[] = {MeKnob(1, "H", -200, 200, "~@Position@Position@H"),
                                         MeKnob(2, "V", -200, 200, "~@Position@Position@V"), ME_KNOBS_END};
constexpr KnobRecord kSizeKnobs[] = {MeKnob(1, "Size", 0, 200, "~@Size@Size"), ME_KNOBS_END};

// An empty value list: the button is inhibited while no pattern is reported.
constexpr const char* kNoPattern = "~4@Pattern Select@Pattern#";

// Shared by the two tables below so that their first nine buttons stay alike. Center also sends
// Position false, and Position and Size carry the empty value list that inhibits them without a
// pattern.
#define KEY_DME_WIPE_FIRST_ROWS                                                                           \
  MeButton(17, 17, BT_JUMP, "1ch", "Pattern Select", {{"#+11160004"}}),                                 \
      MeButton(18, 18, BT_JUMP, "2ch", "Pattern Select", {{"#+11160005"}}),                             \
      MeButton(19, 19, BT_JUMP, "3ch", "Pattern Select", {{"#+11160006"}}),                             \
      MeButton(20, 20, BT_SELECT, "Normal", "Direction", {{"~@Direction#Normal"}}),                     \
      MeButton(21, 21, BT_TOGGLE, "Normal /\nReverse", "Direction", {{"~@Normal/Reverse#*"}}),          \
      MeButton(22, 22, BT_SELECT, "Reverse", "Direction", {{"~@Direction#Reverse"}}),                   \
      MeButton(33, 33, BT_TOGGLE, "Position", "Position", {{"~@Position@Position#*", kNoPattern}},      \
               KnobTable(kPositionKnobs)),                                                              \
      MeButton(34, 34, BT_MOMENTARY, "Center", "Position",                                              \
               {{"~@Position@Center#*", "~@Position@Position#false"}}),                                 \
      MeButton(35, 35, BT_TOGGLE, "Size", nullptr, {{"~@Size#*", kNoPattern}}, KnobTable(kSizeKnobs))

// Button ids that the page code compares with BT_GetSelected or inhibits. kThreeChannels repeats
// the 19 written as a number in the shared rows, so the two must change together.
enum KeyButton : int32_t {
  kThreeChannels = 19,
  kCrop = 36,
  kCrop43 = 37,
  kRemoveFromBegin = 38,
  kBorder = 49,
  kSoftBorder = 50,
};

}  // namespace

const ButtonRecord MeKeyDmeWipeAdjustRecordButtons[] = {KEY_DME_WIPE_FIRST_ROWS, ME_BUTTONS_END};

// The added buttons use LOCAL paths: a touch comes to OnButton, which spreads it over the
// channels, and the state shown is what this page posts back.
const ButtonRecord MeKeyDmeWipeAdjustButtons[] = {
    KEY_DME_WIPE_FIRST_ROWS,
    MeButton(kCrop, 36, BT_TOGGLE, "Crop", "Crop Mode", {{"LOCAL@DME Wipe Adjust@Crop Mode@Crop#*"}},
             KnobTable(DmeCropKnobs)),
    MeButton(kCrop43, 37, BT_MOMENTARY, "4:3 Crop", "Crop Mode", {{"LOCAL@DME Wipe Adjust@Crop Mode@4:3 Crop#*"}}),
    MeButton(kRemoveFromBegin, 38, BT_JUMP, "Remove\nFrom\nBegin", "Crop Mode", {{"#+11160007"}}),
    MeButton(kBorder, 49, BT_SELECT, "Border", "Edge", {{"LOCAL@DME Wipe Adjust@Edge#Border"}},
             KnobTable(DmeBorderKnobs)),
    MeButton(kSoftBorder, 50, BT_SELECT, "Soft\nBorder", "Edge", {{"LOCAL@DME Wipe Adjust@Edge#Soft"}},
             KnobTable(DmeSoftBorderKnobs)),
    ME_BUTTONS_END,
};

// The value after '#' goes to the device unchanged, so the button labelled "Last 5%" sends "Last
// 5p". OnRemoveValue compares with that same text.
const ButtonRecord MeKeyRemoveFromBeginButtons[] = {
    MeButton(17, 17, BT_SELECT, "Cut", "Crop Transition", {{"LOCAL@Crop Trans#Cut"}}),
    MeButton(18, 18, BT_SELECT, "Last 5%", "Crop Transition", {{"LOCAL@Crop Trans#Last 5p"}}),
    MeButton(19, 19, BT_SELECT, "Linear", "Crop Transition", {{"LOCAL@Crop Trans#Linear"}}),
    MeButton(20, 20, BT_SELECT, "Last 30%", "Release Transition", {{"LOCAL@Crop After Trans#Last 30p"}}),
    MeButton(21, 21, BT_SELECT, "Last 5%", "Release Transition", {{"LOCAL@Crop After Trans#Last 5p"}}),
    MeButton(22, 22, BT_SELECT, "Off", "Release Transition", {{"LOCAL@Crop After Trans#Off"}}),
    ME_BUTTONS_END,
};

#undef KEY_DME_WIPE_FIRST_ROWS

// ---- Shared state -------------------------------------------------------------------------------------------

namespace {

KeyDmeWipeStateRecord Initial() {
  KeyDmeWipeStateRecord s{};
  DmeChannels_Clear(&s.channels);
  return s;
}

// The item base of the key's DME wipe.
char g_base[ME_PATH_SIZE];
// The base with "@Edge2" added, for the border and soft border items. TakePrefix fills both.
char g_edge_base[ME_PATH_SIZE];

}  // namespace

KeyDmeWipeStateRecord KeyDmeWipeState = Initial();

namespace {

KeyDmeWipeStateRecord& S = KeyDmeWipeState;

// The prefix and the item bases from the title of the page on screen.
void TakePrefix() {
  // Order matters, as each text is built from the one before. With bank "M/E-1" and key "Key1" the
  // item base becomes "M/E-1@Key1@Transition@DME Wipe Adjust".
  std::snprintf(S.prefix, sizeof S.prefix, "%s@%s", MePage_Bank(), MePage_KeyName());
  std::snprintf(g_base, sizeof g_base, "%s@Transition@DME Wipe Adjust", S.prefix);
  SafeStrCopy(g_edge_base, g_base, sizeof g_edge_base);
  SafeStrCat(g_edge_base, "@Edge2", sizeof g_edge_base);
}

// The channels of a pattern's first character: in use below the count.
bool TakeChannels(const char* pattern) {
  // A count below 1 returns false and leaves the former channels in place. Otherwise a count of 2
  // marks channels 0 and 1 in use, clears the rest and makes channel 0 current.
  const int32_t count = DmeWipe_ChannelCount(pattern);
  if (count < 1) return false;
  S.count = count;
  for (int32_t ch = 0; ch < DME_WIPE_CHANNELS; ++ch) S.in_use[ch] = ch < count ? 1 : 0;
  S.current = 0;
  return true;
}

// The range tests come before the array access; the second upper limit holds if the count exceeds
// the array.
bool InUse(int32_t ch) { return ch >= 0 && ch < S.count && ch < DME_WIPE_CHANNELS && S.in_use[ch]; }

}  // namespace

// ---- DME Wipe Adjust ------------------------------------------------------------------------------------

namespace {

const char* const kDefaultCrop = "default %s@Transition@DME Wipe Adjust@Crop Mode@Crop@%s@%d";

// Made anew for each call, so the shared crop and edge helpers work with the present count and
// channel.
DmeCropTarget CropTarget() { return {g_base, S.count, S.in_use, S.crop_on, S.sides}; }
DmeEdgeTarget EdgeTarget() {
  return {g_edge_base, "LOCAL@DME Wipe Adjust@Edge", kBorder, kSoftBorder, S.count, S.in_use, S.current,
          KeyDmeWipe_UnsubscribeKnobItems};
}

// Covers the current channel alone. A "remove" must therefore go out before S.current changes, or
// it would name other items than the "add" did.
void CropSideItems(const char* word) {
  for (const char* side : CropSideNames) Net_SendCommandF("%s %s@Crop Mode@Crop@%s@%d", word, g_base, side, S.current + 1);
}

void AddCropItems() {
  CropSideItems("add");
  S.crop_items = 1;
}

// The flag makes a repeated call harmless: without open side items nothing is sent.
void RemoveCropItems() {
  if (S.crop_items) CropSideItems("remove");
  S.crop_items = 0;
}

// Channels count from 0 in the state and from 1 in the paths, so channel 0 is written as "Crop@1".
void PutCrop(int32_t ch, bool on) {
  Net_SendCommandF(on ? "put %s@Crop Mode@Crop@%d#true" : "put %s@Crop Mode@Crop@%d#false", g_base, ch + 1);
}

// Three on/off items per channel, so a count of 2 sends six commands. The side and edge parameter
// items are handled separately, as they follow the selected button.
void PerChannelItems(const char* word) {
  for (int32_t n = 1; n <= S.count && n <= DME_WIPE_CHANNELS; ++n) {
    Net_SendCommandF("%s %s@Crop Mode@Crop@%d", word, g_base, n);
    Net_SendCommandF("%s %s@Border@%d", word, g_edge_base, n);
    Net_SendCommandF("%s %s@Soft Border@%d", word, g_edge_base, n);
  }
}

// Gathers what decides whether 4:3 Crop is possible and lets the shared helper act on the button.
// Called after a new pattern and after a new DME status, as both are inputs.
void Update43() {
  DmeCrop43Input in{};
  in.bank = DmeWipe_BankInText(S.prefix);
  in.user = MePage_Key();
  in.count = S.count;
  in.pattern = S.pattern;
  in.current = S.current;
  in.channels = &S.channels;
  if (in.user < 0) return;
  DmeCrop43_Update(in, S.possible43, kCrop43);
}

// Stores the state for whichever channel the path names, but the button and the side items follow
// the current one: with channel 0 current, a value for "Crop@2" sets crop_on[1] and stops there.
void OnCropOn(const char* path, const char* value) {
  const int32_t n = DmeWipe_PathChannel(path, 7);
  if (n < 0) return;
  const bool on = MeValue_True(value);
  S.crop_on[n - 1] = on ? 1 : 0;
  if (n - 1 != S.current) return;
  MeLocal_Post("LOCAL@DME Wipe Adjust@Crop Mode@Crop", value);
  if (!on && S.crop_items) KeyDmeWipe_UnsubscribeKnobItems();
  // Opens the side items when crop comes on while its button is selected, also if the change was
  // made elsewhere. The flag keeps them from being added twice.
  if (on && !S.crop_items && BT_GetSelected() == kCrop) AddCropItems();
}

void OnPattern(const char* value) {
  // Must stay first: the open items were added for the old channels, and TakeChannels resets the
  // current channel.
  KeyDmeWipe_UnsubscribeKnobItems();
  S.pattern = std::atoi(value);
  // A mosaic pattern has no crop here: the three crop buttons are inhibited and Crop is shown off.
  // The return leaves the former channel count standing.
  if (DmeWipe_IsMosaic(DmeWipe_Fold(S.pattern))) {
    BT_SetInhibit(kCrop, 1);
    BT_SetInhibit(kCrop43, 1);
    BT_SetInhibit(kRemoveFromBegin, 1);
    Local_Post("LOCAL@DME Wipe Adjust@Crop Mode@Crop#false");
    return;
  }
  BT_SetInhibit(kCrop, 0);
  BT_SetInhibit(kRemoveFromBegin, 0);
  // Held inhibited until Update43 at the end has looked at the new pattern; it stays so if the
  // pattern gives no channels.
  BT_SetInhibit(kCrop43, 1);
  if (!TakeChannels(value)) return;
  PerChannelItems("add");
  // With Crop selected, the new pattern's channels are switched to crop where they are not yet, so
  // the selected button and its knobs keep their meaning. Otherwise the selected edge button's
  // items are opened.
  if (BT_GetSelected() == kCrop) {
    for (int32_t ch = 0; ch < S.count; ++ch)
      if (InUse(ch) && !S.crop_on[ch]) PutCrop(ch, true);
    AddCropItems();
  } else {
    DmeEdge_OpenSelected(EdgeTarget(), &S.edge);
  }
  Update43();
}

// The same panel knob serves crop, border or soft border, depending on the selected button. A
// value that gives no clicks, or another selected button, does nothing.
void OnPanelKnob(const char* path, const char* value) {
  const int32_t knob = DmeWipe_PanelKnob(path);
  int32_t clicks = 0;
  if (!DmeWipe_PanelClicks(value, &clicks)) return;
  switch (BT_GetSelected()) {
    case kCrop: DmeCrop_Panel(CropTarget(), knob, clicks, NB_GetPage()); break;
    case kBorder: DmeEdge_Panel(EdgeTarget(), false, knob, clicks); break;
    case kSoftBorder: DmeEdge_Panel(EdgeTarget(), true, knob, clicks); break;
    default: break;
  }
}

// Sorts a value by text within its path, so the order of the tests counts: longer paths must be
// tried before shorter ones they contain.
void OnValue(const char* path, const char* value) {
  // When the aspect has changed the page is being rebuilt, so this value is dropped.
  if (MeAspect_RebuildIfChanged(&S.aspect)) return;
  if (std::strstr(path, "Panel@Common@Knob")) {
    OnPanelKnob(path, value);
    return;
  }
  // Needed before the crop test: "LOCAL@DME Wipe Adjust@Crop Mode@Crop" contains the text searched
  // for there, so this page's own post would be taken for a device value.
  if (std::strstr(path, "LOCAL")) return;
  // Before the plain Crop test, whose text is the beginning of these paths; the other way round, a
  // side's value would be read as crop on or off.
  if (std::strstr(path, "@DME Wipe Adjust@Crop Mode@Crop@Top") ||
      std::strstr(path, "@DME Wipe Adjust@Crop Mode@Crop@Left") ||
      std::strstr(path, "@DME Wipe Adjust@Crop Mode@Crop@Right") ||
      std::strstr(path, "@DME Wipe Adjust@Crop Mode@Crop@Bottom")) {
    const int32_t side = DmeCrop_SideOfPath(path);
    if (side < 0) return;
    // The knob display follows only while the side items are open, but the side is stored in
    // either case for later knob turns.
    if (S.crop_items) DmeCrop_ShowSide(side, std::atof(value));
    S.sides[side] = DmeCrop_SideValue(value);
    return;
  }
  if (std::strstr(path, "@DME Wipe Adjust@Crop Mode@Crop")) {
    OnCropOn(path, value);
    return;
  }
  if (std::strstr(path, "@DME Wipe Adjust@Pattern Select@Pattern")) {
    OnPattern(value);
    return;
  }
  if (std::strstr(path, "DME Aspect")) {
    DmeAspect_Parse(&S.channels, value);
    return;
  }
  if (std::strstr(path, "DME Status")) {
    DmeStatus_Parse(&S.channels, value);
    Update43();
    return;
  }
  // The Soft Border items contain the same texts.
  static const char* const kEdgeParams[] = {"Border@Width@", "Border@Soft@", "Border@Lum@", "Border@Sat@",
                                            "Border@Hue@"};
  // The position in the list gives the knob: Width is knob 1, Hue knob 5. The value is shown only
  // while an edge button is selected, since otherwise the knobs belong to something else.
  for (int32_t k = 0; k < 5; ++k) {
    if (!std::strstr(path, kEdgeParams[k])) continue;
    const int32_t selected = BT_GetSelected();
    if (selected == kBorder || selected == kSoftBorder) NB_SetVar(k + 1, std::atof(value));
    return;
  }
  const bool border = std::strstr(path, "@DME Wipe Adjust@Edge2@Border") != nullptr;
  const bool soft = !border && std::strstr(path, "@DME Wipe Adjust@Edge2@Soft Border") != nullptr;
  if (!border && !soft) return;
  const int32_t n = DmeWipe_PathChannel(path, 7);
  if (n < 0) return;
  if (border) DmeEdge_OnBorder(EdgeTarget(), &S.edge, n, value);
  else DmeEdge_OnSoftBorder(EdgeTarget(), &S.edge, n, value);
}

// Decides by whether the side items are open, not by the crop state. If they are open, crop goes
// off on all channels in use; if not, crop goes on and the knobs open, so a first touch on a crop
// that is already on does not switch it off.
void ToggleCrop() {
  if (S.crop_items) {
    for (int32_t ch = 0; ch < S.count; ++ch)
      if (InUse(ch)) PutCrop(ch, false);
    RemoveCropItems();
    return;
  }
  KeyDmeWipe_UnsubscribeKnobItems();
  const bool current_on = S.crop_on[S.current] != 0;
  // With the current channel on, only channels still off get a command: on, off, on sends one, for
  // channel 2. With the current channel off, all in use are sent true.
  for (int32_t ch = 0; ch < S.count; ++ch)
    if (InUse(ch) && !(current_on && S.crop_on[ch])) PutCrop(ch, true);
  AddCropItems();
}

void OnButton(const char* path, const char* value) {
  if (MePath_Is(reinterpret_cast<intptr_t>(path), "LOCAL@DME Wipe Adjust@Crop Mode@4:3 Crop")) {
    for (int32_t ch = 0; ch < S.count; ++ch)
      if (InUse(ch)) Net_SendCommandF("put %s@Crop Mode@4:3 Crop@%d#true", g_base, ch + 1);
    return;
  }
  if (MePath_Is(reinterpret_cast<intptr_t>(path), "LOCAL@DME Wipe Adjust@Crop Mode@Crop")) {
    // The touch acts also when it only selected the button.
    ToggleCrop();
    return;
  }
  if (std::strstr(path, "LOCAL@DME Wipe Adjust@Edge")) DmeEdge_Touch(EdgeTarget(), &S.edge, value);
}

// Closes the items of the buttons that are not selected: for Border, the crop and soft border
// items go and the border items stay.
void OnKnobCreate(int32_t selected) {
  if (S.crop_items && selected != kCrop) RemoveCropItems();
  const DmeEdgeTarget edge = EdgeTarget();
  if (selected != kBorder) DmeEdge_RemoveBorderItems(edge, &S.edge);
  if (selected != kSoftBorder) DmeEdge_RemoveSoftItems(edge, &S.edge);
}

void OnKnobDefault(int32_t id) {
  switch (BT_GetSelected()) {
    case kCrop:
      // Knob ids count from 1 and sides from 0, hence id - 1. The loop offers each channel to the
      // helper, which gets the in-use and crop states along with it.
      for (int32_t ch = 0; ch < S.count; ++ch)
        DmeCrop_DefaultByKnob(kDefaultCrop, S.prefix, id - 1, S.in_use, S.crop_on, ch, S.count);
      break;
    case kBorder: DmeEdge_Default(EdgeTarget(), false, id); break;
    case kSoftBorder: DmeEdge_Default(EdgeTarget(), true, id); break;
    default: break;
  }
}

}  // namespace

// Drops the items behind the knobs, crop and edge alike; the pattern and per-channel on/off items
// stay. The edge helpers also receive it as a callback through EdgeTarget.
void KeyDmeWipe_UnsubscribeKnobItems() {
  RemoveCropItems();
  const DmeEdgeTarget edge = EdgeTarget();
  DmeEdge_RemoveKnobItems(edge, &S.edge);
}

// The meaning of a depends on the message: a path for items and buttons, where null is skipped,
// and a knob or button id for the knob messages.
int32_t MeKeyDmeWipeAdjust_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(reinterpret_cast<const char*>(a), MeText(b));
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a), MeText(b));
      break;
    case LMSG_KNOBVAR: {
      double v;
      if (BT_GetSelected() == kCrop && DmeKnob_ExactVar(b, c, &v)) DmeCrop_Absolute(CropTarget(), static_cast<int32_t>(a), v);
      break;
    }
    case LMSG_KNOBFVAR: {
      if (c == 0) break;
      const double v = DmeKnob_Value(b);
      const int32_t id = static_cast<int32_t>(a);
      switch (BT_GetSelected()) {
        case kCrop: DmeCrop_KnobValue(CropTarget(), id, v); break;
        case kBorder: DmeEdge_KnobValue(EdgeTarget(), false, id, v); break;
        case kSoftBorder: DmeEdge_KnobValue(EdgeTarget(), true, id, v); break;
        default: break;
      }
      break;
    }
    case LMSG_KNOBCREATE: OnKnobCreate(static_cast<int32_t>(a)); break;
    case LMSG_KNOBDEFAULT: OnKnobDefault(static_cast<int32_t>(a)); break;
    // Requests the page already on screen, so that it is set up again with the new DME reference.
    case LMSG_DMEREFCHANGE: RequestedPageId = CurrentPageId; break;
    default: break;
  }
  return 0;
}

// Leaving uses the base and count left from opening and the last pattern, so it must run before
// TakePrefix sets another key. Returns 1 for leaving, 0 for opening.
int32_t MeKeyDmeWipeAdjust_Create(int32_t on) {
  if (!on) {
    Net_SendCommandF("remove %s@Pattern Select@Pattern", g_base);
    Net_SendCommand("remove M/E-1@Key1@Processed Key@DME Status");
    PerChannelItems("remove");
    KeyDmeWipe_UnsubscribeKnobItems();
    return 1;
  }
  BT_Create(MeKeyDmeWipeAdjustButtons, 0);
  // After this g_base is valid, which the pattern subscription below needs. The aspect is asked
  // for with "read", so leaving has no "remove" for it.
  TakePrefix();
  Net_SendCommand("read Engineering Setup@System@Format@DME Aspect");
  Net_SendCommand("add M/E-1@Key1@Processed Key@DME Status");
  Net_SendCommandF("add %s@Pattern Select@Pattern", g_base);
  MeAspect_Take(&S.aspect);
  BT_SetInhibit(kThreeChannels, 1);
  return 0;
}

const PageProcPair MeKeyDmeWipeAdjustPair = {MeKeyDmeWipeAdjust_Proc, MeKeyDmeWipeAdjust_Create};

// ---- Remove From Begin ------------------------------------------------------------------------------------

namespace {

// The ids run on without a gap, 17 to 19 for the crop row and 20 to 22 for the release row; the
// loops below step through them.
enum RemoveButton : int32_t { kCut = 17, kLinear = 19, kLast30 = 20, kReleaseOff = 22 };

void RemoveItems(const char* word) {
  for (int32_t n = 1; n <= S.count && n <= DME_WIPE_CHANNELS; ++n) {
    Net_SendCommandF("%s %s@Remove From Begin@Crop Trans@%d", word, g_base, n);
    Net_SendCommandF("%s %s@Remove From Begin@Crop After Trans@%d", word, g_base, n);
  }
}

void SetReleaseRow(bool on) {
  for (int32_t id = kLast30; id <= kReleaseOff; ++id) BT_SetInhibit(id, on ? 0 : 1);
}

void OnRemoveValue(const char* path, const char* value) {
  if (std::strstr(path, "@Crop Trans")) {
    const int32_t n = DmeWipe_PathChannel(path, 7);
    if (n < 0 || n - 1 != S.current) return;
    MeLocal_Post("LOCAL@Crop Trans", value);
    // The release transition can be chosen only with "Last 5p"; Cut or Linear inhibits buttons 20
    // to 22.
    SetReleaseRow(std::strcmp(value, "Last 5p") == 0);
    return;
  }
  if (std::strstr(path, "@Crop After Trans")) {
    const int32_t n = DmeWipe_PathChannel(path, 7);
    if (n < 0 || n - 1 != S.current) return;
    MeLocal_Post("LOCAL@Crop After Trans", value);
    return;
  }
  if (!std::strstr(path, "Pattern Select@Pattern")) return;
  if (DmeWipe_IsMosaic(DmeWipe_Fold(std::atoi(value)))) {
    for (int32_t id = kCut; id <= kReleaseOff; ++id) BT_SetInhibit(id, 1);
    return;
  }
  // Frees the crop row alone. The release row waits for the current channel's Crop Trans value,
  // which decides it above.
  for (int32_t id = kCut; id <= kLinear; ++id) BT_SetInhibit(id, 0);
  if (!TakeChannels(value)) return;
  RemoveItems("add");
}

// Sends one value to all channels in use, though the buttons show the current channel's state.
void PutRemoveFromBegin(const char* item, const char* value) {
  for (int32_t ch = 0; ch < S.count; ++ch)
    if (InUse(ch)) Net_SendCommandF("put %s@Remove From Begin@%s@%d#%s", g_base, item, ch + 1, value);
}

}  // namespace

// Both messages handled here carry a path in a, so a null a ends the call at once.
int32_t MeKeyRemoveFromBegin_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (!a) return 0;
  const char* path = reinterpret_cast<const char*>(a);
  const char* value = MeText(b);
  if (code == MSG_ITEM) {
    OnRemoveValue(path, value);
  } else if (code == LMSG_BTNSEL) {
    if (MePath_Is(a, "LOCAL@Crop Trans")) PutRemoveFromBegin("Crop Trans", value);
    else if (MePath_Is(a, "LOCAL@Crop After Trans")) PutRemoveFromBegin("Crop After Trans", value);
  }
  return 0;
}

// Takes the prefix again, as the key on screen may differ from the one the shared bases were last
// built for. The transition items are added later, when the pattern has given the count.
int32_t MeKeyRemoveFromBegin_Create(int32_t on) {
  if (!on) {
    Net_SendCommandF("remove %s@Pattern Select@Pattern", g_base);
    RemoveItems("remove");
    return 1;
  }
  TakePrefix();
  Net_SendCommandF("add %s@Pattern Select@Pattern", g_base);
  return 0;
}

const PageProcPair MeKeyRemoveFromBeginPair = {MeKeyRemoveFromBegin_Proc, MeKeyRemoveFromBegin_Create};
